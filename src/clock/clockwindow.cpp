#include "clock/clockwindow.h"
#include "clock/clockwindownames.h"

#include "clock/clocksettings.h"
#include "clock/dropdownheading.h"
#include "clock/picturebox.h"
#include "platform/screenplacement.h"
#include "platform/timeofday.h"
#include "platform/twips.h"
#include "state/sharedstate.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int WindowWidth = 2640;
constexpr int WindowHeight = 3030;
constexpr int FirstButtonTop = 8820;
constexpr int LastButtonTop = 12900;

QFont windowFont(bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// Seconds per remaining slide, rounded down towards minus infinity; with no
// slide left, all the seconds left.
QString timingLine(float secondsLeft, std::int16_t slidesLeft)
{
    const float share = slidesLeft != 0 ? secondsLeft / float(slidesLeft) : secondsLeft;
    return QString::number(qint64(std::floor(share))) + QStringLiteral(" Sec/Slide ")
           + QString::number(slidesLeft) + QStringLiteral(" Slides Left");
}

} // namespace

ClockWindow::ClockWindow(SharedState &state, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint)
    , m_state(state)
{
    setObjectName(ClockWindowNames::Window);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(colours);
    setFont(windowFont(true));
    setFixedSize(Twips::toPixels(WindowWidth, WindowHeight));

    for (int index = 0; index < int(m_buttons.size()); ++index)
        m_buttons.at(std::size_t(index)) = makeButton(index);
    m_pictures[0] = makePicture(1, -15, 0, 2655, 2775);
    m_pictures[1] = makePicture(2, 2670, 15, 1215, 285);
    m_timingLine = makeTimingBox();

    // Tab order: the fifteen buttons, then the pictures, then the text box.
    QList<QWidget *> tabOrder(m_buttons.begin(), m_buttons.end());
    tabOrder << m_pictures[0] << m_pictures[1] << m_timingLine;
    for (qsizetype next = 1; next < tabOrder.size(); ++next)
        setTabOrder(tabOrder.at(next - 1), tabOrder.at(next));
}

// The pictures lose the focus while the window's widgets are torn down, after
// this window's own part is gone: they must no longer reach it by then.
ClockWindow::~ClockWindow()
{
    for (PictureBox *picture : m_pictures)
        picture->disconnect(this);
}

PictureBox *ClockWindow::makePicture(int number, int left, int top, int width, int height)
{
    auto *picture = new PictureBox(this);
    picture->setObjectName(ClockWindowNames::picture(number));
    picture->setPlacement(left, top, width, height);
    connect(picture, &PictureBox::clicked, this, &ClockWindow::hideClock);
    connect(picture, &PictureBox::focusGained, this, [this, number] { pictureFocusGained(number); });
    connect(picture, &PictureBox::focusLost, this, [this, number] { pictureFocusLost(number); });
    return picture;
}

QPushButton *ClockWindow::makeButton(int index)
{
    auto *button = new QPushButton(QStringLiteral("+"), this);
    button->setObjectName(ClockWindowNames::settingsButton(index));
    button->setFont(windowFont(false));
    // Enter clicks the focused button as Space does.
    button->setAutoDefault(true);
    const int lastIndex = int(m_buttons.size()) - 1;
    const int top = FirstButtonTop + (LastButtonTop - FirstButtonTop) * index / lastIndex;
    button->setGeometry(Twips::toPixels(3075, top, 255, 195));
    connect(button, &QPushButton::clicked, this, [this, index] { applySettingsCommand(index); });
    return button;
}

QLineEdit *ClockWindow::makeTimingBox()
{
    auto *box = new QLineEdit(this);
    box->setObjectName(ClockWindowNames::TimingBox);
    box->setGeometry(Twips::toPixels(0, 2760, 2655, 285));
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, QColor(192, 255, 255));
    colours.setColor(QPalette::Text, QColor(255, 0, 0));
    box->setPalette(colours);
    return box;
}

PictureBox *ClockWindow::picture(int number) const
{
    return m_pictures.at(std::size_t(number - 1));
}

QPushButton *ClockWindow::button(int index) const
{
    return m_buttons.at(std::size_t(index));
}

void ClockWindow::showClock()
{
    if (!m_loaded)
        load();
    // A window that shows already is brought to the front instead.
    if (isVisible())
        raise();
    show();
    activateWindow();
}

void ClockWindow::load()
{
    m_loaded = true;
    ScreenPlacement::centre(*this);

    m_clocks.InitFixedClock(*picture(1));
    const ClockDrawing drawing = m_clocks.drawing();
    drawing.DrawClock(m_clocks.clock(1), *picture(1));
    m_clocks.InitDropDownClock(*picture(2));
    drawing.DrawClock(m_clocks.clock(2), *picture(2));
    // The full drawing leaves the list area open; it starts closed.
    drawing.ToggleListArea(m_clocks.clock(2), *picture(2));

    showTimingLine();
    button(0)->setFocus();
}

void ClockWindow::showTimingLine()
{
    m_state.SecondsLeft = TimeOfDay::secondsUntil(m_state.LectureEnd, TimeOfDay::now());
    m_timingLine->setText(timingLine(m_state.SecondsLeft, m_state.SlidesLeft));
}

void ClockWindow::hideClock()
{
    hide();
    // The toolbar is left as it is; the flag only makes the next toggle
    // from the slide window show it.
    m_state.ToolbarHidden = 1;
}

void ClockWindow::pictureFocusGained(int number)
{
    if (m_loaded && DropDownHeading::isClosed(m_clocks.clock(number), *picture(number), m_clocks.OnePixel))
        m_clocks.drawing().ToggleListArea(m_clocks.clock(number), *picture(number));
}

void ClockWindow::pictureFocusLost(int number)
{
    if (m_loaded && DropDownHeading::isOpen(m_clocks.clock(number), *picture(number), m_clocks.OnePixel))
        m_clocks.drawing().ToggleListArea(m_clocks.clock(number), *picture(number));
}

void ClockWindow::applySettingsCommand(int command)
{
    if (!m_loaded)
        return;
    ClockSettings::apply(m_clocks.clock(1), command, m_clocks.OnePixel);
    m_clocks.drawing().DrawClock(m_clocks.clock(1), *picture(1));
}
