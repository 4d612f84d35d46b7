/*
 * Builds and draws the breath sounds board. The constructor lays out one label and one button per
 * table entry on a twip grid converted to pixels. Each button's click goes through playButton to
 * the sound sink, naming the entry's file in the BreathSounds folder. Painting fills the board
 * grey, then tiles the picture, then draws the column rules and a one-pixel border, in that order
 * so that each layer lies over the one before it. Showing centres the window; a background
 * double-click closes it, and WA_DeleteOnClose then deletes it.
 */
#include "aids/breathsounds.h"
#include "aids/breathsoundsnames.h"

#include "aids/breathsoundtable.h"
#include "aids/soundplayersink.h"
#include "platform/programfolder.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The board's size and colours.
constexpr int BoardWidth = 9495;
constexpr int BoardHeight = 6780;
const QColor BoardGrey(0xE0, 0xE0, 0xE0);
const QColor LabelBlue(0x00, 0x00, 0xFF);

// The grid, in twips.
constexpr int GridTop = 120;
// Row r's top is GridTop + RowPitch * (r - 1): row 18 sits at 120 + 360 * 17 = 6240 and ends at
// 6540 with a 300-twip label, inside the 6780-twip board.
constexpr int RowPitch = 360;
constexpr int LabelWidth = 2055;
constexpr int LabelHeight = 300;
constexpr int ButtonWidth = 615;
constexpr int ButtonHeight = 255;
// Both arrays are indexed by column minus one, since columns run from 1 to 3.
constexpr int LabelLeft[] = {120, 3360, 6720};
constexpr int ButtonLeft[] = {2160, 5400, 8760};
// The last label of the third column stands a little to the right.
constexpr int ShiftedLabelLeft = 6840;

// Rows of tiles overlap by this much; columns do not.
constexpr int TileRowOverlap = 20;

struct Rule
{
    int x;
    int top;
    int bottom;
};
// Two double rules part the columns.
constexpr Rule Rules[] = {{3000, 120, 6600}, {3120, 120, 6600}, {6120, 120, 6480}, {6240, 120, 6480}};

// Only column 3, row 18 moves; every other cell takes its column's usual left edge.
int labelLeftOf(int column, int row)
{
    if (column == 3 && row == 18)
        return ShiftedLabelLeft;
    return LabelLeft[column - 1];
}
} // namespace

// The default board plays through the program's sound player and uses bevel buttons; the other
// constructor lets a caller supply both, and the folder.
BreathSounds::BreathSounds(QWidget *parent)
    : BreathSounds(std::make_unique<SoundPlayerSink>(), MakeBevelBoardButton,
                   ProgramFolder::path(), parent)
{
}

BreathSounds::BreathSounds(std::unique_ptr<SoundSink> sound, const BoardButtonFactory &makeButton,
                           const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_sound(std::move(sound))
    , m_soundFolder(programFolder + QStringLiteral("BreathSounds") + QDir::separator())
    , m_tile(tilePath(programFolder))
{
    setObjectName(BreathSoundsNames::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    // The board cannot be resized, since every child is placed at a fixed twip position.
    setFixedSize(Twips::toPixels(BoardWidth, BoardHeight));
    for (const BreathSoundEntry &entry : BreathSoundTable())
        addRow(entry.button, entry.column, entry.row, entry.label, makeButton);
}

BreathSounds::~BreathSounds() = default;

QString BreathSounds::tilePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("BreathSoundsTile.png");
}

void BreathSounds::playButton(int button)
{
    // A number missing from the table gives null and plays nothing. An empty slot still passes its
    // empty file name, so the sink gets the bare folder path, which the sink contract says plays
    // nothing.
    const BreathSoundEntry *entry = BreathSoundOfButton(button);
    if (entry && m_sound)
        m_sound->play(m_soundFolder + QString::fromLatin1(entry->fileName));
}

void BreathSounds::addRow(int button, int column, int row, const char *label,
                          const BoardButtonFactory &makeButton)
{
    const int top = GridTop + RowPitch * (row - 1);

    auto *text = new QLabel(QString::fromLatin1(label), this);
    text->setObjectName(BreathSoundsNames::label(button));
    text->setGeometry(Twips::toPixels(labelLeftOf(column, row), top, LabelWidth, LabelHeight));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    text->setFont(font);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette blueText = text->palette();
    blueText.setColor(QPalette::WindowText, LabelBlue);
    text->setPalette(blueText);

    // The lambda captures the board. The button is the board's child, so it is deleted with the
    // board and never calls a board that is gone.
    QWidget *key = makeButton(this, [this, button] { playButton(button); });
    key->setObjectName(BreathSoundsNames::button(button));
    key->setGeometry(Twips::toPixels(ButtonLeft[column - 1], top, ButtonWidth, ButtonHeight));
}

void BreathSounds::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), BoardGrey);
    paintTiles(painter);
    paintRules(painter);
    // The fixed single border: the board has no title bar of its own.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BreathSounds::paintTiles(QPainter &painter)
{
    if (m_tile.isNull())
        return;
    const int tileWidth = Twips::fromPixels(m_tile.width());
    // Each row steps down by the tile height less 20 twips, so rows overlap; columns step by the
    // full tile width.
    const int tileStep = Twips::fromPixels(m_tile.height()) - TileRowOverlap;
    // A tile no taller than the overlap would give a zero or negative step, and the loop below
    // would never end.
    if (tileWidth <= 0 || tileStep <= 0)
        return;
    // Tiles start at the top-left corner and the last ones may run past the edge; the painter
    // clips them to the widget.
    for (int x = 0; x < BoardWidth; x += tileWidth) {
        for (int y = 0; y < BoardHeight; y += tileStep)
            painter.drawImage(QPoint(Twips::toPixels(x), Twips::toPixels(y)), m_tile);
    }
}

void BreathSounds::paintRules(QPainter &painter)
{
    painter.setPen(QPen(Qt::black, 1));
    for (const Rule &rule : Rules) {
        const int x = Twips::toPixels(rule.x);
        painter.drawLine(x, Twips::toPixels(rule.top), x, Twips::toPixels(rule.bottom));
    }
}

void BreathSounds::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Labels pass their mouse events on to the board; only a double-click
    // on the bare background closes it.
    if (childAt(event->position().toPoint()) == nullptr)
        close();
}

void BreathSounds::showEvent(QShowEvent *event)
{
    // The board is centred on every show, not only the first.
    ScreenPlacement::centre(*this);
    QWidget::showEvent(event);
}

