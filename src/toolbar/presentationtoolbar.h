#pragma once

#include "presentation/paintexport.h"
#include "toolbar/toolbarart.h"
#include "toolbar/toolbardrag.h"

#include <QPointer>
#include <QWidget>

class DialogService;
class Presentation;
class ProgressBar;
class ProcessLauncher;
class QLabel;
class QLineEdit;
class SharedState;
class SoundPlayer;
class StaffPhotoViewer;
class BevelButton;

// The presentation toolbar, "Start": a black strip of buttons floating above
// the slides. It is the presentation's view: its buttons and keys ask the
// presentation it is handed for slide changes and the rest, and it plays
// the sound clips itself. It goes out of sight when the presentation stops;
// whoever made it deletes it.
class PresentationToolbar : public QWidget
{
    Q_OBJECT

public:
    PresentationToolbar(Presentation &presentation, SharedState &state, DialogService &dialogs,
                        ProcessLauncher &launcher, QWidget *parent = nullptr);
    ~PresentationToolbar() override;

    SoundPlayer &soundPlayer() { return *m_soundPlayer; }

    // Its place from the screen's top-left corner, across and down.
    static constexpr int CornerTwips = 60;
    static constexpr int FoldedHeightTwips = 615;
    static constexpr int UnfoldedHeightTwips = 1035;

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab is a key of the presentation, not a move between the buttons.
    bool focusNextPrevChild(bool) override { return false; }
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildParts();
    void addStripButtons();
    void addAttachmentButtons();
    BevelButton *addButton(const char *name, ToolbarArt::Picture picture, const QString &tip, int left, int top,
                      int width, int height);
    void connectPresentation();
    void fold();
    void foldAndHide();
    void hideAndMoveOn();
    void toggle();
    void putAway();
    bool routeSlideKey(QKeyEvent *event);
    void stopClipOnClickAway(const QObject *clicked);

    void leavePresentation();
    void showStaffPhoto();
    void exportToPaint();
    void selectSlide();
    QString applauseFile() const;
    void playApplause();
    void playAttachment(int number);

    Presentation &m_presentation;
    SharedState &m_state;
    DialogService &m_dialogs;
    PaintExport m_paintExport;

    QWidget *m_strip = nullptr;
    ProgressBar *m_progressBar = nullptr;
    QLabel *m_budgetLabel = nullptr;
    QLineEdit *m_fileNameBox = nullptr;
    SoundPlayer *m_soundPlayer = nullptr;
    // The attachment button whose clip plays, until a click elsewhere.
    const QWidget *m_clipButton = nullptr;
    // The viewer closes and deletes itself on a click; the toolbar closes
    // one still open when it goes.
    QPointer<StaffPhotoViewer> m_staffViewer;

    ToolbarDrag m_drag{*this};
};
