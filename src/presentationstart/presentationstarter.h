#pragma once

#include "presentation/presentationoptions.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class Backdrop;
class CreditsWindow;
class DialogService;
class LectureRecorder;
class LectureVoice;
class MediaEngine;
class Presentation;
class PresentationToolbar;
class Presenter;
class ProcessLauncher;
class QScreen;
class RemoteController;
class ScreenSaver;
class SharedState;

// Starts presentations for the windows that offer them and takes the
// lecturer through the credits back to the main window when one is left.
// It owns the black backdrop the presentations play in front of, and the
// presentation running and its toolbar.
class PresentationStarter : public QObject
{
    Q_OBJECT

public:
    PresentationStarter(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                        PresentationOptions options = PresentationOptions::standard(), QObject *parent = nullptr);
    ~PresentationStarter() override;

    // Whether something takes sorterRequested: only then does the slide
    // selector's "?" end the presentation. Off until set.
    void setSorterAvailable(bool available) { m_sorterAvailable = available; }
    // Where slide shows (not previews) started from now on keep their
    // lecture records; none is kept until it is set.
    void setRecordsFolder(const QString &folder) { m_recordsFolder = folder; }
    // Whether slide shows started from now on record the lecturer's voice
    // beside their records, from the input (an empty id: the system's
    // default), through the engine (none: the program's own).
    void setVoiceRecording(bool record, const QByteArray &inputId, MediaEngine *engine = nullptr);

    // How the presentations are shown: filling the screen or not, the
    // screen of the slides and that of the presenter view (none: the
    // primary screen, no presenter view). A presentation running moves
    // there at once.
    void setDisplay(bool fillScreen, QScreen *slides, QScreen *presenter);
    // What the next lecture started does with the drawings kept from the
    // last one; the lectures after it keep them again.
    void setInkStart(InkKeeper::Start start) { m_options.inkStart = start; }
    // The next presentation runs in ordinary windows without the backdrop,
    // or full screen.
    void setPresentInWindow(bool inWindow) { m_options.inWindow = inWindow; }
    // The screen saver held off while a presentation runs; none: left alone.
    void setScreenSaver(ScreenSaver *screenSaver) { m_options.screenSaver = screenSaver; }

    // Starts a new presentation with its toolbar on screen; PreviewMode,
    // LectureEnd and any start request are set by the caller. focusToolbar
    // gives the toolbar the keyboard at once.
    void start(bool focusToolbar);

    Backdrop &backdrop() { return *m_backdrop; }
    Presentation *presentation() const { return m_presentation.get(); }
    PresentationToolbar *toolbar() const { return m_toolbar.get(); }
    // The presenter view, while a presentation runs with one.
    Presenter *presenter() const { return m_presenter.get(); }
    // The running presentation's slide by slide account and pace.
    LectureRecorder *recorder() const { return m_recorder.get(); }
    // The recording of the lecturer's voice, while a slide show records it.
    LectureVoice *voice() const { return m_voice.get(); }
    CreditsWindow *credits() const;
    // The phone remote of the running presentation: on with its code shown,
    // its code put away, or its code shown again. Nothing without a
    // presentation.
    void toggleRemote();
    // The running presentation's phone remote, once the lecturer asked for it.
    RemoteController *remote() const { return m_remote.get(); }
    // Shows the credits window, as leaving a presentation does; when the
    // credits are over, mainWindowRequested.
    void showCredits();

signals:
    // The credits are over: the main window comes back.
    void mainWindowRequested();
    void clockRequested();
    void breathSoundsRequested();
    // The slide selector's "?": the editor's slide sorter takes over.
    void sorterRequested();
    // The credits' "Lecture Record…": the chart of the show's lectures.
    void lectureRecordRequested();

private:
    void connectPresentation();
    void placePresenterView();
    void keepToolbarAbove();
    void placeToolbarOn(QScreen *screen);
    void retire();

    SharedState &m_state;
    DialogService &m_dialogs;
    ProcessLauncher &m_launcher;
    PresentationOptions m_options;
    bool m_sorterAvailable = false;
    QString m_recordsFolder;
    bool m_recordVoice = false;
    QByteArray m_voiceInput;
    MediaEngine *m_voiceEngine = nullptr;
    std::unique_ptr<Backdrop> m_backdrop;
    std::unique_ptr<Presentation> m_presentation;
    // Goes before the presentation it follows.
    std::unique_ptr<LectureRecorder> m_recorder;
    // Goes before the lecture it records.
    std::unique_ptr<LectureVoice> m_voice;
    std::unique_ptr<PresentationToolbar> m_toolbar;
    std::unique_ptr<Presenter> m_presenter;
    // Made when first asked for; goes with the presentation it drives.
    std::unique_ptr<RemoteController> m_remote;
    // A stopped presentation and its toolbar, kept until the signal that
    // stopped it has returned.
    std::vector<std::unique_ptr<QObject>> m_retired;
    // The credits close and delete themselves when they are over.
    QPointer<CreditsWindow> m_credits;
};
