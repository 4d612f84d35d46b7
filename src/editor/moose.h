#pragma once

#include "editor/audioattachments.h"
#include "editor/editorslides.h"
#include "editor/previewhandover.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Backdrop;
class BevelButton;
class CompanionWindow;
class CopyProgress;
class CreditsButton;
class DecodeService;
class DialogService;
class DriveList;
class EditorExits;
class FileListBox;
class FolderList;
class ImageView;
class PreviewEnlarger;
class ProcessLauncher;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class ShapeButton;
class SharedState;
class SlideCopier;
class SoundPlayer;
class StripThumbnails;

// The show editor, "Moose": a media browser on the left finds picture and
// movie files, the preview at the top shows the pick, and the strip of five
// thumbnails under the scroll bar shows the show. Picks are appended or
// inserted as slides and copied into the show folder; a double-click on a
// thumbnail removes its slide. The list lives in memory (slides()) until a
// save writes it. Each editor is made for one visit: load() reads ShowFile
// afresh, and the way out deletes the window.
//
// The buttons on the right end an editing step through EditorExits; once a
// way out is taken the editor hides itself and its companion and says where
// the lecturer goes next, and whoever made it deletes it. A save that
// failed keeps the editor open with its list.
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
    static constexpr int kStripTickMs = 10;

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

    EditorExits &exits() { return *m_exits; }
    PreviewEnlarger &enlarger() { return *m_enlarger; }

    EditorSlides &slides() { return m_slides; }
    CompanionWindow &companion() { return *m_companion; }
    SoundPlayer &soundPlayer() { return *m_sound; }
    // The picture that stands for a movie wherever the editor shows one.
    static QString moviePlaceholder();
    // Copies still running or waiting; the steps after them wait as well.
    bool isCopying() const;
    // The decode service the preview and the strip share.
    DecodeService &decoder() { return *m_decoder; }

    void appendPickedFile();
    void insertPickedFile();
    void removeStripSlide(int view);
    void selectStripSlide(int view);
    void previewPickedFile();
    void showInPreview(const QString &path, const QString &name);
    // Appends a file from anywhere as a picked file is appended.
    void appendFile(const QString &folder, const QString &name);

signals:
    // A click on the window, or s or space in the file list or the name box.
    void enlargedPreviewRequested();
    // Every copy asked for is done and the list changes after them are made.
    void copiesFinished();
    // A way out was taken; the editor has hidden itself and waits to be
    // deleted. Exit leads to the main window, Preview and Slide Show to the
    // presentation (started with the keyboard on its toolbar), Credits to
    // the credits window.
    void mainWindowRequested();
    void presentationRequested();
    void creditsRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildBrowser();
    void buildPreview();
    void buildButtons();
    void buildStrip();
    void connectSlides();
    void connectExits();
    void connectPreviews();
    // Runs a way out with ShowChanged as the exits see it; the question
    // clears it, a failed save leaves it set.
    void throughExit(const std::function<bool(std::int16_t &showChanged)> &exit);
    void attachPickedSound();
    void deleteAttachments();
    void openEnlargedPreview();
    void handOverToPaint();
    void handOverToEffectsEditor();
    BevelButton *makeButton(const char *name, const char *captionName, const QString &caption,
                            const QRect &twips);
    QLabel *makeLabel(const char *name, const QString &text, const QColor &colour, const QRect &twips);

    // A list longer than the editor can show: the lecturer is told once
    // at load that its last lines are kept but not shown.
    void tellOfLinesBeyondLimit(int lineCount);
    bool handleKey(QKeyEvent *event);
    void switchAudioMode(bool audio);
    void nameBoxChanged(const QString &text);
    void showRange();
    void showScrolled();
    void emptyStrip();
    void refreshStrip();
    QString thumbnailPath(int position) const;
    void setStripVisible(bool visible);
    void setAppendOffered(bool offered);
    void setPaintShown(bool shown);
    void scrollBy(int slides);
    QString sourceFolder() const;

    SharedState &m_state;
    DialogService &m_dialogs;
    QPointer<Backdrop> m_backdrop;
    EditorSlides m_slides;
    std::unique_ptr<DecodeService> m_decoder;
    std::unique_ptr<CompanionWindow> m_companion;
    std::unique_ptr<CopyProgress> m_copyProgress;
    std::unique_ptr<SlideCopier> m_copier;
    std::unique_ptr<StripThumbnails> m_thumbnails;
    AudioAttachments m_attachments;
    PreviewHandOver m_handOver;
    EditorExits *m_exits = nullptr;
    PreviewEnlarger *m_enlarger = nullptr;
    CreditsButton *m_creditsButton = nullptr;

    DriveList *m_drives = nullptr;
    FolderList *m_folders = nullptr;
    FileListBox *m_files = nullptr;
    QCheckBox *m_audio = nullptr;
    QPushButton *m_attach = nullptr;
    QPushButton *m_detach = nullptr;
    ImageView *m_preview = nullptr;
    QWidget *m_enlargeHint = nullptr;
    BevelButton *m_append = nullptr;
    QLabel *m_appendCaption = nullptr;
    BevelButton *m_paint = nullptr;
    QLabel *m_paintCaption = nullptr;
    ShapeButton *m_credits = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_number = nullptr;
    std::array<ImageView *, EditorSlides::kStripViews> m_strip{};
    QScrollBar *m_scroll = nullptr;
    QLabel *m_rulerLeft = nullptr;
    QLabel *m_rulerMiddle = nullptr;
    QLabel *m_rulerRight = nullptr;
    QListWidget *m_list = nullptr;
    SoundPlayer *m_sound = nullptr;
    QTimer m_stripTimer;
};
