#pragma once

#include "videoexport/videoexporter.h"

#include <QPointer>
#include <QWidget>

class DialogService;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class VideoExportJob;

// "Export as Video": the container and size to write, for a lecture
// whether its recorded voice goes in, for a show the time each slide
// stays, then the file to write to; while it is written, a
// progress bar with the time left and a cancel.
class VideoExportWindow : public QWidget
{
    Q_OBJECT

public:
    // For a show, the slides may stay a fixed time each (askSlideTime);
    // the list of names is then timed afresh at the export.
    VideoExportWindow(VideoExporter::Work work, const QString &suggestedPath, DialogService &dialogs,
                      QWidget *parent = nullptr);
    ~VideoExportWindow() override;

    // For a show's video: the slides' names, timed when the export starts
    // at the seconds chosen here (0: the hour's share).
    void askSlideTime(const QStringList &slideNames);

    VideoFormat chosenFormat() const;
    // Asks for the file and starts; false when none was chosen.
    bool exportVideo();
    // Starts writing to path without asking.
    void exportTo(const QString &path);
    void cancel();
    bool isExporting() const;
    QString progressText() const;

signals:
    void done(bool written, const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildParts();
    void showProgress(int percent, int secondsLeft);
    void finish(bool written, bool cancelled, const QString &error);

    VideoExporter::Work m_work;
    QString m_suggestedPath;
    DialogService &m_dialogs;
    QStringList m_slideNames;
    QString m_target;
    QComboBox *m_container = nullptr;
    QComboBox *m_size = nullptr;
    QSpinBox *m_slideSeconds = nullptr;
    // Whether the lecture's recorded voice goes into its video.
    QLabel *m_narration = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    VideoExportJob *m_job = nullptr;
};
