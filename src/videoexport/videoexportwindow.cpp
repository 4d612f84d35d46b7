/*
 * The export window. buildParts lays out the format and size choices, a slide-time spin box shown
 * only after askSlideTime, a note on the narration, the progress bar and the buttons. exportVideo
 * asks the DialogService for a file and hands it to exportTo. exportTo builds the work and creates
 * a VideoExportJob whose signals go to showProgress and finish. m_job is set in exportTo and
 * cleared in finish, so only one job runs at a time.
 */
#include "videoexport/videoexportwindow.h"

#include "platform/dialogservice.h"
#include "videoexport/videoexportjob.h"
#include "videoexport/videoexportwork.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString Title = QStringLiteral("Export as Video");

// Minutes are not wrapped into hours and seconds are padded to two digits: 125 gives 2:05, 3725
// gives 62:05.
QString minutesAndSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

VideoExportWindow::VideoExportWindow(VideoExporter::Work work, const QString &suggestedPath, DialogService &dialogs,
                                     QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_work(std::move(work))
    , m_suggestedPath(suggestedPath)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("VideoExport"));
    setWindowTitle(Title);
    setAttribute(Qt::WA_DeleteOnClose);
    buildParts();
}

VideoExportWindow::~VideoExportWindow() = default;

void VideoExportWindow::buildParts()
{
    auto *layout = new QFormLayout(this);
    m_container = new QComboBox;
    m_container->setObjectName(QStringLiteral("container"));
    m_container->addItem(QStringLiteral("MP4 (H.264, AAC)"));
    m_container->addItem(QStringLiteral("WebM (VP9, Opus)"));
    layout->addRow(QStringLiteral("Format"), m_container);
    m_size = new QComboBox;
    m_size->setObjectName(QStringLiteral("size"));
    m_size->addItem(QStringLiteral("1080p (1920 x 1080)"), QSize(1920, 1080));
    m_size->addItem(QStringLiteral("720p (1280 x 720)"), QSize(1280, 720));
    layout->addRow(QStringLiteral("Size"), m_size);
    m_slideSeconds = new QSpinBox;
    m_slideSeconds->setObjectName(QStringLiteral("slideSeconds"));
    // At 0 the box shows the special text in place of 0 s; the value, 0 included, is passed on as
    // the seconds each slide stays.
    m_slideSeconds->setRange(0, 3600);
    m_slideSeconds->setSpecialValueText(QStringLiteral("The lecture hour's share"));
    m_slideSeconds->setSuffix(QStringLiteral(" s"));
    // Hidden until askSlideTime shows it for a show's video.
    m_slideSeconds->setVisible(false);
    layout->addRow(m_slideSeconds);
    // The note goes only by whether a narration path was given.
    m_narration = new QLabel(m_work.narrationPath.isEmpty()
                                 ? QStringLiteral("No voice was recorded with this lecture: the video has the "
                                                  "slides' own sound.")
                                 : QStringLiteral("With the lecturer's voice, as it was recorded."));
    m_narration->setObjectName(QStringLiteral("narration"));
    m_narration->setWordWrap(true);
    layout->addRow(m_narration);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    layout->addRow(m_progress);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));
    layout->addRow(m_status);
    m_start = new QPushButton(QStringLiteral("Export..."));
    m_start->setObjectName(QStringLiteral("export"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setEnabled(false);
    layout->addRow(m_start, m_cancel);
    connect(m_start, &QPushButton::clicked, this, &VideoExportWindow::exportVideo);
    connect(m_cancel, &QPushButton::clicked, this, &VideoExportWindow::cancel);
}

void VideoExportWindow::askSlideTime(const QStringList &slideNames)
{
    m_slideNames = slideNames;
    // For a show the slide time takes the note's place; a non-empty m_slideNames is what makes
    // exportTo time the slides afresh.
    m_narration->setVisible(false);
    m_slideSeconds->setVisible(true);
    m_slideSeconds->setValue(0);
    m_slideSeconds->setPrefix(QStringLiteral("Each slide: "));
}

VideoFormat VideoExportWindow::chosenFormat() const
{
    VideoFormat format;
    // The container follows the combo's index, so the items' order in buildParts matters: index 1
    // is WebM and any other is MP4; the other fields keep a default VideoFormat's values.
    format.container = m_container->currentIndex() == 1 ? VideoFormat::Container::WebM : VideoFormat::Container::Mp4;
    format.size = m_size->currentData().toSize();
    return format;
}

bool VideoExportWindow::exportVideo()
{
    const VideoFormat::Container container = chosenFormat().container;
    const QString extension = VideoFormat::extension(container);
    const QString filter = container == VideoFormat::Container::Mp4 ? QStringLiteral("MP4 video (*.mp4)|*.mp4|")
                                                                     : QStringLiteral("WebM video (*.webm)|*.webm|");
    const QFileInfo suggested(m_suggestedPath);
    // The suggestion keeps the folder and base name of the suggested path but takes the chosen
    // container's extension.
    QString path = m_dialogs.saveFileName(this, Title,
                                          suggested.dir().filePath(suggested.completeBaseName() + extension), filter);
    if (path.isEmpty())
        return false;
    // A name without the extension gets it appended; the match ignores case, so Talk.MP4 is kept
    // as it is.
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    exportTo(path);
    return true;
}

void VideoExportWindow::exportTo(const QString &path)
{
    // A second start while a job exists is ignored.
    if (m_job)
        return;
    VideoExporter::Work work = m_work;
    if (!m_slideNames.isEmpty()) {
        // For a show a new Work is built from the slide names and the seconds chosen, in place of
        // the one given at construction; format and target are set below in either case.
        work = VideoExportWork::fromShow(m_work.showFolder, m_slideNames, m_slideSeconds->value());
    }
    work.format = chosenFormat();
    work.target = path;
    m_target = path;
    // The job is a child of the window, so it goes with the window; its destructor cancels and
    // waits for the thread.
    m_job = new VideoExportJob(std::move(work), this);
    connect(m_job, &VideoExportJob::progressed, this, &VideoExportWindow::showProgress);
    connect(m_job, &VideoExportJob::finished, this, &VideoExportWindow::finish);
    m_start->setEnabled(false);
    m_cancel->setEnabled(true);
    m_progress->setValue(0);
    m_status->setText(QStringLiteral("Writing %1 ...").arg(QFileInfo(path).fileName()));
    m_job->start();
}

void VideoExportWindow::showProgress(int percent, int secondsLeft)
{
    m_progress->setValue(percent);
    // While the job has no estimate (-1) only the percent is shown.
    m_status->setText(secondsLeft < 0 ? QStringLiteral("%1% done").arg(percent)
                                      : QStringLiteral("%1% done, about %2 left").arg(percent).arg(
                                            minutesAndSeconds(secondsLeft)));
}

void VideoExportWindow::cancel()
{
    if (m_job)
        m_job->cancel();
}

bool VideoExportWindow::isExporting() const
{
    return m_job != nullptr;
}

QString VideoExportWindow::progressText() const
{
    return m_status->text();
}

void VideoExportWindow::finish(bool written, bool cancelled, const QString &error)
{
    // deleteLater rather than delete, since this runs inside the job's own signal; clearing m_job
    // lets a new export start.
    m_job->deleteLater();
    m_job = nullptr;
    m_start->setEnabled(true);
    m_cancel->setEnabled(false);
    if (written) {
        m_progress->setValue(100);
        m_status->setText(QStringLiteral("The video is written: %1").arg(QDir::toNativeSeparators(m_target)));
    } else if (cancelled) {
        m_progress->setValue(0);
        m_status->setText(QStringLiteral("Cancelled; nothing was written."));
    } else {
        m_progress->setValue(0);
        m_status->setText(QStringLiteral("The video could not be written."));
        m_dialogs.message(this, QStringLiteral("The video could not be written: %1").arg(error), Title,
                          DialogService::Icon::Warning);
    }
    // done is emitted for every outcome, with the chosen target even when nothing was written
    // there.
    emit done(written, m_target);
}

// Closing the window cancels an export under way; the job's thread is
// waited for as the window goes.
void VideoExportWindow::closeEvent(QCloseEvent *event)
{
    // With WA_DeleteOnClose the accepted close then destroys the window and, with it, the job that
    // is its child.
    cancel();
    event->accept();
}
