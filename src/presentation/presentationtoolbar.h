#pragma once

#include "presentation/slidecache.h"
#include "presentation/staffphotocycle.h"
#include "presentation/toolbarart.h"

#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class DialogService;
class LectureTiming;
class MovieWindow;
class PictureWindow;
class ProgressBar;
class ProcessLauncher;
class QLabel;
class QLineEdit;
class QRubberBand;
class SharedState;
class SlideSequence;
class SlideWindows;
class SoundPlayer;
class BevelButton;

// The presentation toolbar, "Start": a black strip of buttons floating above
// the slides. Showing it the first time starts the presentation; its next
// and previous buttons are the two slide-change commands every other part
// of the presentation calls. Leaving the presentation closes it and the
// slide windows and deletes it; a new presentation makes a new one.
class PresentationToolbar : public QWidget
{
    Q_OBJECT

public:
    PresentationToolbar(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                        QWidget *backdrop, QWidget *parent = nullptr);
    ~PresentationToolbar() override;

    // Settings to make before the toolbar is first shown.
    void setStaffFolder(const QString &folder) { m_staffFolder = folder; }
    void setRandomSeed(quint32 seed) { m_seed = seed; }
    void setPaintProgram(const QString &program) { m_paintProgram = program; }

    void nextSlide();
    void previousSlide();

    PictureWindow &pictureWindow() { return *m_pictureWindow; }
    MovieWindow &movieWindow() { return *m_movieWindow; }
    SoundPlayer &soundPlayer() { return *m_soundPlayer; }
    SlideSequence &sequence() { return *m_sequence; }
    SlideCache &slideCache() { return m_cache; }
    const StaffPhotoCycle &staffPhotos() const { return m_staffPhotos; }

    static constexpr int FoldedHeightTwips = 615;
    static constexpr int UnfoldedHeightTwips = 1035;

signals:
    void clockRequested();
    void breathSoundsRequested();
    // "?" in the slide selector: the slide sorter of the editor takes over.
    void sorterRequested();
    // The presentation was left; the credits follow.
    void left();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildParts();
    BevelButton *addButton(const QString &name, ToolbarArt::Picture picture, const QString &tip, int left, int top,
                      int width, int height);
    void connectWindows();
    void load();
    void fold();
    void foldAndHide();
    void hideAndMoveOn();
    void toggle();
    void unload();
    bool routeSlideKey(QKeyEvent *event);
    void prefetchNeighbours();

    void leavePresentation();
    void minimise();
    void restore();
    void showStaffPhoto();
    void exportToPaint();
    void selectSlide();
    void playApplause();
    void playAttachment(int number);

    void beginDrag(QMouseEvent *event);
    void trackDrag(QMouseEvent *event);
    void endDrag(QMouseEvent *event);

    SharedState &m_state;
    DialogService &m_dialogs;
    ProcessLauncher &m_launcher;
    QWidget *m_backdrop;
    std::unique_ptr<PictureWindow> m_pictureWindow;
    std::unique_ptr<MovieWindow> m_movieWindow;

    QWidget *m_strip = nullptr;
    ProgressBar *m_progressBar = nullptr;
    QLabel *m_budgetLabel = nullptr;
    QLineEdit *m_fileNameBox = nullptr;
    SoundPlayer *m_soundPlayer = nullptr;
    QTimer m_tick;

    std::unique_ptr<LectureTiming> m_timing;
    std::unique_ptr<SlideWindows> m_windows;
    std::unique_ptr<SlideSequence> m_sequence;
    StaffPhotoCycle m_staffPhotos;
    SlideCache m_cache;

    QString m_staffFolder;
    std::optional<quint32> m_seed;
    QString m_paintProgram;
    bool m_loaded = false;
    bool m_loading = false;

    QRubberBand *m_dragOutline = nullptr;
    QPoint m_dragStart;
    QRect m_dragWindowRect;
};
