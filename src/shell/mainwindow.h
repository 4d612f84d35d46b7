#pragma once

#include "media/voiceinput.h"
#include "presentation/inkkeeper.h"

#include <QList>
#include <QMainWindow>

class DialogService;
class DrawingsMenu;
class DriveList;
class FolderList;
class QAction;
class QLabel;
class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QMimeData;
class QMenu;
class QPushButton;
class SharedState;
class BevelButton;

// The main window, "Form3": where the lecturer creates or opens a show,
// presents it with or without transition effects, edits it, reads the help
// or ends the program. Until a show is open it shows the splash picture;
// once the open show's list file exists, four large buttons. What lies
// beyond this window (companion window, backdrop, presentation, editor,
// automatic show, help) is asked for through signals.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(SharedState &state, DialogService &dialogs, QWidget *parent = nullptr);

    // The load steps, run whenever the window is shown anew.
    void load();

    // Opens a show list file as the Open Show command does after its
    // dialogue (also used for a show named on the command line).
    void openShowFile(const QString &path);

    void newShow();
    void openShow();
    // Asks for a PDF to make a show of.
    void importPdf();
    // Asks for a slide deck to make a show of.
    void importSlides();

    // The check marks of "Fill the Screen", "Presenter View" and "Present in
    // a Window".
    void setFillScreen(bool fill);
    void setPresenterView(bool shown);
    void setPresentInWindow(bool inWindow);
    // The screens the slides may go to, by name and size, the one they go
    // to checked; fewer than two offer no choice, nor the presenter view.
    void offerSlideScreens(const QStringList &screens, int chosen);
    // The check mark of "Record My Voice".
    void setRecordVoice(bool record);
    // The sound inputs to record the voice from, after the system's
    // default; the one whose id is chosen checked (an empty id: the
    // default).
    void offerVoiceInputs(const QList<VoiceInput> &inputs, const QByteArray &chosen);

signals:
    void companionShowRequested();
    void companionHideRequested();
    void companionUnloadRequested();
    void backdropRequested();
    // A presentation starts; PreviewMode and LectureEnd are already set and
    // this window is unloaded. focusToolbar: started from a panel button.
    void presentationRequested(bool focusToolbar);
    void editRequested();
    void automaticShowRequested();
    void helpRequested();
    // The lecturer chose a PDF to make a show of.
    void pdfImportRequested(const QString &pdfPath);
    // The lecturer chose a slide deck to make a show of.
    void deckImportRequested(const QString &deckPath);
    void effectsEditorRequested();
    void quitRequested();
    void fillScreenChosen(bool fill);
    // The slides go to the screen at that place in the list offered.
    void slideScreenChosen(int screen);
    // With two screens or more: the presenter view on the other, or not.
    void presenterViewChosen(bool shown);
    // Slide shows record the lecturer's voice from now on, or not.
    void recordVoiceChosen(bool record);
    // The "Voice Input" menu opens: offerVoiceInputs is wanted.
    void voiceInputsWanted();
    // The input to record the voice from; empty: the system's default.
    void voiceInputChosen(const QByteArray &id);
    // Show -> "Phone Remote…": the slide show just started turns its phone
    // remote on.
    void phoneRemoteRequested();
    // The next lectures run in ordinary windows, to be shared in a video
    // call, or full screen.
    void presentInWindowChosen(bool inWindow);
    // Show -> "Lecture Record…": the chart of the open show's lectures.
    void lectureRecordRequested();
    // Show > Export Handouts: the open show's slides as a PDF.
    void handoutsRequested();
    // Just before presentationRequested: what the lecture does with the
    // drawings kept from the last one.
    void lectureInkChosen(InkKeeper::Start start);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A PDF or a slide deck dropped on the window is imported.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum class Origin { Button, Menu };

    void buildMenus();
    // The PDF or deck among dropped files, or empty.
    static QString importableFile(const QMimeData *data);
    void buildSplashAndPanel(QWidget *client);
    void buildNewShowControls(QWidget *client);
    BevelButton *makePanelButton(QWidget *panel, const QString &name, int left, int top, int picture,
                            const QString &caption);

    void applyShowLook(bool showOpen);
    void setNewShowControlsVisible(bool visible);

    void startSlideShow(Origin origin);
    void startPreview(Origin origin);
    void startPresentation(bool preview, bool focusToolbar);
    void editShow(Origin origin);
    void endProgram(Origin origin);
    void createShow();
    void cancelNewShow();

    SharedState &m_state;
    DialogService &m_dialogs;

    QLabel *m_splash = nullptr;
    QWidget *m_panel = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_showMenu = nullptr;
    QAction *m_fillScreen = nullptr;
    QAction *m_slideShowKey = nullptr;
    QMenu *m_slidesOn = nullptr;
    QAction *m_presenterView = nullptr;
    DrawingsMenu *m_drawings = nullptr;
    QAction *m_recordVoice = nullptr;
    QMenu *m_voiceInputs = nullptr;
    QAction *m_presentInWindow = nullptr;
    QList<QWidget *> m_newShowControls;
    QLineEdit *m_newFolderName = nullptr;
    FolderList *m_folderList = nullptr;
    DriveList *m_driveList = nullptr;
};
