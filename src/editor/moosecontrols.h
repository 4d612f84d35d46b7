#pragma once

#include <QRect>
#include <QString>

class BevelButton;
class DriveList;
class FileListBox;
class FolderList;
class ImageView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class ShapeButton;
class SoundPlayer;

// The controls of the editor window above its strip, built in their places
// with their looks and names, in their state at load: the media browser,
// the audio mode's controls, the preview, the buttons on the right, the
// name and number boxes and the notes box. What they do is the window's business.
struct MooseControls
{
    explicit MooseControls(QWidget &window);

    DriveList *drives = nullptr;
    FolderList *folders = nullptr;
    FileListBox *files = nullptr;
    QCheckBox *audio = nullptr;
    QPushButton *attach = nullptr;
    QPushButton *detach = nullptr;
    QPushButton *exportVideo = nullptr;
    SoundPlayer *sound = nullptr;
    ImageView *preview = nullptr;
    QWidget *enlargeHint = nullptr;
    BevelButton *previewButton = nullptr;
    BevelButton *slideShow = nullptr;
    BevelButton *save = nullptr;
    BevelButton *exit = nullptr;
    BevelButton *append = nullptr;
    QLabel *appendCaption = nullptr;
    BevelButton *paint = nullptr;
    QLabel *paintCaption = nullptr;
    BevelButton *effects = nullptr;
    ShapeButton *credits = nullptr;
    QLineEdit *name = nullptr;
    QLabel *number = nullptr;
    // The current slide's speaker notes, and the caption that names them
    // while they are another slide's notes that could not be saved.
    QPlainTextEdit *notes = nullptr;
    QLabel *notesCaption = nullptr;

private:
    void buildBrowser(QWidget &window);
    void buildAudioControls(QWidget &window);
    void buildPreview(QWidget &window);
    void buildButtons(QWidget &window);
    void buildBoxes(QWidget &window);
    // A 3-D button with its caption centred under it; the caption is
    // returned through caption when asked for.
    static BevelButton *makeButton(QWidget &window, const char *name, const char *captionName,
                                   const QString &text, const QRect &twips, QLabel **caption = nullptr);
};
