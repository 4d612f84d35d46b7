#pragma once

#include <QObject>
#include "handouts/handoutslide.h"

#include <QList>
#include <QPointer>

#include <memory>

class BreathSounds;
class HandoutDialog;
class RecordChartWindow;
class ClockWindow;
class DesktopScreenSaver;
class DialogService;
class DefaultHandler;
class PresentationStarter;
class ProcessLauncher;
class ProgramPreferences;
class QScreen;
class SharedState;
class ShellController;

// The program's windows put together: the main window and its companion,
// the presentation with its backdrop, the clock window (loaded once for the
// whole run, at its first opening) and the breath sounds board (at most one
// open at a time). Each subsystem speaks through its own signals; this is
// the one place that connects them. It also decides, from the lecturer's
// preferences and the screens connected, where the slides and the presenter
// view go.
class ProgramWindows : public QObject
{
    Q_OBJECT

public:
    ProgramWindows(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                   DefaultHandler &browser, ProgramPreferences &preferences, QObject *parent = nullptr);
    ~ProgramWindows() override;

    // Shows the main window as at start-up.
    void start();
    // Opens a show list file named on the command line.
    void openShowFile(const QString &path);
    // Makes a show of a PDF named on the command line and opens it.
    void importPdf(const QString &pdfPath);
    // Makes a show of a slide deck named on the command line and opens it.
    void importDeck(const QString &deckPath);

    ShellController &shell() { return *m_shell; }
    PresentationStarter &presentation() { return *m_presentation; }
    // The clock window, made when first asked for and kept for the whole
    // run: opened again, it shows as it was.
    ClockWindow &clock();

private:
    void showBackdropBehind();
    void showBreathSounds();
    // Puts the chosen screens and the fill preference in force for the
    // next presentation and offers the screens connected now.
    void applyDisplay();
    // The lecturer's choice to record the voice, and from which input,
    // into the presentations to come and the main window's check mark.
    void applyVoiceRecording();
    void followSizeOf(QScreen *screen);
    void chooseSlideScreen(int screen);
    void startPresentation(bool focusToolbar);
    // Opens the chart of the open show's lectures, the newest chosen.
    void showLectureRecord();
    // The handouts of the open show as its list has them.
    void exportShowHandouts();
    // The handouts of the lecture the record holds.
    void exportLectureHandouts(const QString &recordPath);
    void showHandoutDialog(const QList<HandoutSlide> &slides, const QString &title);
    // Offers the lecture of the record as a video.
    void exportLectureVideo(const QString &recordPath);

    SharedState &m_state;
    DialogService &m_dialogs;
    ProgramPreferences &m_preferences;
    // The desktop's program for CSV files: the spreadsheet.
    std::unique_ptr<DefaultHandler> m_spreadsheet;
    // Held off while slides are on screen, by presentations and automatic
    // shows alike.
    std::unique_ptr<DesktopScreenSaver> m_screenSaver;
    std::unique_ptr<ShellController> m_shell;
    std::unique_ptr<PresentationStarter> m_presentation;
    std::unique_ptr<ClockWindow> m_clock;
    QPointer<BreathSounds> m_breathSounds;
    QPointer<RecordChartWindow> m_lectureRecord;
    QPointer<HandoutDialog> m_handouts;
};
