#pragma once

#include "editor/editorslides.h"
#include "editor/moosecontrols.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class Backdrop;
class CompanionWindow;
class CopyProgress;
class CreditsButton;
class DecodeService;
class DialogService;
class MooseAudio;
class MoosePick;
class MoosePreview;
class PreviewEnlarger;
class ProcessLauncher;
class SharedState;
class ShowEditor;
class SlideStrip;
class SoundPlayer;

// The show editor's window, "Moose", a view over the show editor that owns
// the slide list: a media browser on the left finds picture and movie
// files, the preview at the top shows the pick, and the strip under it
// shows the show. The window hands the lecturer's commands to the editor
// and shows what they changed. Each window is made for one visit: load()
// reads ShowFile afresh; once a way out is taken the window hides itself
// and its companion and says where the lecturer goes next, and whoever
// made it deletes it. A save that failed keeps it open with its list.
class Moose : public QWidget
{
    Q_OBJECT

public:
    // The picture and movie files the browser offers, and the sounds of the
    // audio mode.
    static inline const QString kPicturePattern =
        QStringLiteral("*.wpg;*.wmf;*.jif;*.rle;*.bmp;*.png;*.jpg;*.pcx;*.tif;*.tga;*.avi;"
                       "*.mp4;*.m4v;*.mov;*.mkv;*.webm;*.mpg;*.mpeg;*.wmv;*.ogv");
    static inline const QString kAudioPattern = QStringLiteral("*.wav");
    // What may be dropped on the window: the browser's files and text
    // slides, which the browser does not list.
    static inline const QString kDropPattern = kPicturePattern + QStringLiteral(";*.txt");

    // backdrop: the black window behind the program ("Form4"); may be null.
    // launcher starts the paint program and the effects editor.
    Moose(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher, Backdrop *backdrop,
          QWidget *parent = nullptr);
    ~Moose() override;

    // The load steps: companion and backdrop shown, the slide list read
    // from ShowFile, the strip filled, its timer started.
    void load();
    // The activation steps after a preview handed back the window.
    void activate();

    ShowEditor &editor() { return *m_editor; }
    EditorSlides &slides();
    PreviewEnlarger &enlarger();
    CompanionWindow &companion() { return *m_companion; }
    SoundPlayer &soundPlayer() { return *m_ui.sound; }
    // The picture that stands for a movie wherever the editor shows one.
    static QString moviePlaceholder();
    // Copies still running or waiting; the steps after them wait as well.
    bool isCopying() const;
    // The decode service the preview and the strip share.
    DecodeService &decoder() { return *m_decoder; }

signals:
    // A click on the window, or s or space in the file list or the name box.
    void enlargedPreviewRequested();
    // Every copy asked for is done and the list changes after them are made.
    void copiesFinished();
    // A way out was taken; the window has hidden itself and waits to be
    // deleted. Exit leads to the main window, Preview and Slide Show to the
    // presentation (started with the keyboard on its toolbar), Credits to
    // the credits window.
    void mainWindowRequested();
    void presentationRequested();
    void creditsRequested();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void connectControls();
    void connectEditor();
    void connectExits();
    void connectPreviews();

    // The slides in the strip as a self-running video.
    void exportVideo();

    SharedState &m_state;
    DialogService &m_dialogs;
    QPointer<Backdrop> m_backdrop;
    MooseControls m_ui;
    std::unique_ptr<DecodeService> m_decoder;
    std::unique_ptr<CompanionWindow> m_companion;
    std::unique_ptr<CopyProgress> m_copyProgress;
    ShowEditor *m_editor = nullptr;
    std::unique_ptr<MoosePreview> m_preview;
    SlideStrip *m_strip = nullptr;
    MooseAudio *m_audio = nullptr;
    std::unique_ptr<MoosePick> m_pick;
    CreditsButton *m_creditsButton = nullptr;
    bool m_leaving = false;
};
