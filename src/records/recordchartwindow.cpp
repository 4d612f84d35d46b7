/*
 * Builds the Lecture Record window: the show's records in a list, newest first, a combo box that
 * picks one to lay over it, and the chart view, or a label where the view should be. A change to
 * either choice calls redraw, which reads both records from disk again into models and hands them
 * to the view. The PNG and SVG exports go through the view. Handouts and video leave as signals
 * that carry the chosen record's path, and the spreadsheet is opened through the default handler.
 */
#include "records/recordchartwindow.h"

#include "platform/defaulthandler.h"
#include "platform/dialogservice.h"
#include "records/recordchartview.h"
#include "records/recordfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Lecture Record");
const QString VoiceMark = QStringLiteral("  (voice)");

// The red dot the presenter view shows while the voice is recorded.
QIcon voiceIcon()
{
    // A new QPixmap's pixels are not set, so it is cleared to transparent first; the 10-pixel dot
    // then sits 3 pixels in from each edge of the 16-pixel square.
    QPixmap dot(16, 16);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 0, 0));
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    return QIcon(dot);
}

// Gives the button an object name, by which it can be looked up, and appends it to the layout.
QPushButton *addButton(QVBoxLayout *layout, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}

// An empty path gives no model without touching the disk; this happens when no row is current or
// when "(none)" is chosen. A record that cannot be read also gives no model.
std::optional<RecordChartModel> modelOf(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<LectureRecord> record = LectureRecord::read(path);
    return record ? std::optional<RecordChartModel>(RecordChartModel(*record)) : std::nullopt;
}

} // namespace

RecordChartWindow::RecordChartWindow(const QString &recordsFolder, const QString &showFolder, DialogService &dialogs,
                                     DefaultHandler &spreadsheet, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_showName(RecordFiles::showNameOf(showFolder))
    , m_dialogs(dialogs)
    , m_spreadsheet(spreadsheet)
    , m_paths(RecordFiles::ofShow(recordsFolder, showFolder))
{
    // Closing the window deletes it, and with it the chart widget, which the view's own deletion
    // follows.
    setObjectName(QStringLiteral("LectureRecord"));
    setWindowTitle(QStringLiteral("%1: %2").arg(Title, m_showName));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 600);
    // The widgets must exist before fillLists fills them. choose(0) then selects the newest record
    // and draws once. With no records, row 0 does not exist, chosenPath gives "", and the chart
    // says none has been recorded yet.
    buildParts();
    fillLists();
    choose(0);
}

void RecordChartWindow::buildParts()
{
    auto *layout = new QHBoxLayout(this);
    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Lectures of this show")));
    m_lectures = new QListWidget;
    m_lectures->setObjectName(QStringLiteral("lectures"));
    side->addWidget(m_lectures, 1);
    side->addWidget(new QLabel(QStringLiteral("Compare with")));
    m_compareWith = new QComboBox;
    m_compareWith->setObjectName(QStringLiteral("compareWith"));
    side->addWidget(m_compareWith);
    // The view is made before the export buttons so that their enabled state can follow whether
    // m_chart was loaded.
    m_view = makeChartView();
    QPushButton *png = addButton(side, "exportPng", QStringLiteral("Export PNG..."));
    connect(png, &QPushButton::clicked, this,
            [this] { askAndExport(QStringLiteral("PNG picture (*.png)|*.png|"), QStringLiteral(".png")); });
    QPushButton *svg = addButton(side, "exportSvg", QStringLiteral("Export SVG..."));
    connect(svg, &QPushButton::clicked, this,
            [this] { askAndExport(QStringLiteral("SVG drawing (*.svg)|*.svg|"), QStringLiteral(".svg")); });
    png->setEnabled(m_chart != nullptr);
    svg->setEnabled(m_chart != nullptr);
    connect(addButton(side, "openSpreadsheet", QStringLiteral("Open in Spreadsheet")), &QPushButton::clicked,
            this, &RecordChartWindow::openInSpreadsheet);
    QPushButton *handouts = addButton(side, "exportHandouts", QStringLiteral("Export Handouts..."));
    handouts->setEnabled(!m_paths.isEmpty());
    connect(handouts, &QPushButton::clicked, this, [this] {
        // The path is checked at click time, because the list can have no current row.
        if (!chosenPath().isEmpty())
            emit handoutsRequested(chosenPath());
    });
    connect(addButton(side, "exportVideo", QStringLiteral("Export Lecture as Video...")), &QPushButton::clicked,
            this, [this] {
                // Unlike the handouts, which need only a path, the video needs a record that was
                // read; a path whose record failed to read sends nothing.
                if (m_model)
                    emit videoExportRequested(chosenPath());
            });
    layout->addLayout(side);
    layout->addWidget(m_view, 1);
}

// Without the chart library the lists, the spreadsheet, the handouts and
// the video still serve; the chart's place says why it is missing.
QWidget *RecordChartWindow::makeChartView()
{
    QString problem;
    m_chart = RecordChartView::create(problem);
    QWidget *view = m_chart ? m_chart->widget() : nullptr;
    if (!view) {
        auto *missing = new QLabel(QStringLiteral("The chart cannot be drawn: its library could not be loaded (%1).")
                                       .arg(problem));
        missing->setWordWrap(true);
        view = missing;
    }
    // The chart and the label that stands in for it carry the same object name.
    view->setObjectName(QStringLiteral("chart"));
    return view;
}

void RecordChartWindow::fillLists()
{
    // "(none)" at index 0 puts each record one place lower in the combo than in the list. choose
    // adds 1 and redraw subtracts 1, so a comparedIndex of -1 gives combo index 0, then
    // paths.value(-1), which is "", and so nothing is compared.
    m_compareWith->addItem(QStringLiteral("(none)"));
    for (const QString &path : std::as_const(m_paths)) {
        const QString name = QFileInfo(path).completeBaseName();
        auto *item = new QListWidgetItem(name, m_lectures);
        const bool voice = RecordFiles::hasVoice(path);
        // The role is set for every lecture, true or false, not only for those that are marked.
        item->setData(HasVoiceRole, voice);
        if (voice) {
            item->setText(name + VoiceMark);
            item->setIcon(voiceIcon());
            item->setToolTip(QStringLiteral("The lecturer's voice was recorded with this lecture; its video has it."));
        }
        m_compareWith->addItem(name);
    }
    // The signals are connected only once both lists are filled, so the filling itself triggers no
    // redraw.
    connect(m_lectures, &QListWidget::currentRowChanged, this, &RecordChartWindow::redraw);
    connect(m_compareWith, &QComboBox::currentIndexChanged, this, &RecordChartWindow::redraw);
}

void RecordChartWindow::choose(int index, int comparedIndex)
{
    // With both signals blocked, setting the two choices draws once, through the explicit redraw,
    // rather than up to twice.
    const QSignalBlocker quietList(m_lectures);
    const QSignalBlocker quietCompare(m_compareWith);
    m_lectures->setCurrentRow(index);
    m_compareWith->setCurrentIndex(comparedIndex + 1);
    redraw();
}

int RecordChartWindow::chosen() const
{
    return m_lectures->currentRow();
}

QString RecordChartWindow::chosenPath() const
{
    return m_paths.value(chosen());
}

void RecordChartWindow::redraw()
{
    // Both models are rebuilt on every change and kept even without a chart library, so model()
    // and compared() answer either way.
    m_model = modelOf(chosenPath());
    m_compared = modelOf(m_paths.value(m_compareWith->currentIndex() - 1));
    if (!m_chart)
        return;
    if (m_model)
        m_chart->draw(*m_model, m_compared ? &*m_compared : nullptr);
    else
        m_chart->drawNothing(m_paths.isEmpty() ? QStringLiteral("No lecture of %1 has been recorded yet.").arg(m_showName)
                                               : QStringLiteral("This record cannot be read."));
}

bool RecordChartWindow::exportPng(const QString &path) const
{
    // The && skips the grab when there is no chart, so the label that stands in for it is never
    // saved as a picture.
    return m_chart && m_view->grab().save(path, "PNG");
}

bool RecordChartWindow::exportSvg(const QString &path) const
{
    return m_chart && m_chart->exportSvg(path, windowTitle());
}

void RecordChartWindow::askAndExport(const QString &filter, const QString &extension)
{
    // The offered name is the record's base name with the new extension, in the home folder:
    // "2026-12-14 0915 Chest.csv" becomes "2026-12-14 0915 Chest.png".
    const QString offered = QDir::home().filePath(QFileInfo(chosenPath()).completeBaseName() + extension);
    const QString path = m_dialogs.saveFileName(this, QStringLiteral("Export the Chart"), offered, filter);
    // An empty answer writes nothing and shows no message.
    if (path.isEmpty())
        return;
    const bool written = extension == QLatin1String(".svg") ? exportSvg(path) : exportPng(path);
    if (!written)
        m_dialogs.message(this, QStringLiteral("The chart could not be written to %1.").arg(path), Title,
                          DialogService::Icon::Warning);
}

void RecordChartWindow::openInSpreadsheet()
{
    const QString path = chosenPath();
    if (path.isEmpty())
        return;
    // The record's path becomes a fully encoded file URL, so the spaces in record names are
    // percent-encoded.
    const QString address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    switch (m_spreadsheet.open(address)) {
    // A started program needs no word; each of the other two outcomes gets its own warning.
    case DefaultHandler::Outcome::Started:
        break;
    case DefaultHandler::Outcome::NoneFound:
        m_dialogs.message(this, QStringLiteral("No spreadsheet program is set up for CSV files."), Title,
                          DialogService::Icon::Warning);
        break;
    case DefaultHandler::Outcome::CouldNotStart:
        m_dialogs.message(this, QStringLiteral("The spreadsheet program could not be started."), Title,
                          DialogService::Icon::Warning);
        break;
    }
}
