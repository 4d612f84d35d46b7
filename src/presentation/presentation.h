#pragma once

#include "pictures/decodeservice.h"
#include "pictures/slidecache.h"
#include "platform/screenawake.h"
#include "presentation/blankpages.h"
#include "presentation/inkkeeper.h"
#include "presentation/jumphistory.h"
#include "presentation/presentationoptions.h"
#include "presentation/staffphotocycle.h"
#include "slidetools/slideink.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class DialogService;
class LectureTiming;
class MovieWindow;
class PictureWindow;
class ProgressBar;
class QLabel;
class QScreen;
class QWidget;
class ScreenCover;
class SharedState;
class SlideKeys;
class SlideOverview;
class SlideSequence;
class SlideWindows;

// One presentation of the open show, without a window of its own: it owns
// the slide windows, the slide sequence, the lecture timing and the
// pictures decoded ahead. Its commands come from the toolbar, the slide
// windows and the starter; what it needs of other windows (the toolbar
// stepping aside, the credits, the clock, the breath sounds board, the
// editor's slide sorter) it asks for through its signals.
class Presentation : public QObject
{
    Q_OBJECT

public:
    // How a slide came on screen: the first of the presentation, moving
    // on, going back, or a jump the slide selector asked for.
    enum class SlideMove { First, Next, Back, Jump };
    Q_ENUM(SlideMove)

    Presentation(SharedState &state, DialogService &dialogs, QWidget *backdrop, PresentationOptions options,
                 QObject *parent = nullptr);
    ~Presentation() override;

    // The lecture timing shows the slide's allotment on this gauge.
    void showTimingOn(ProgressBar &bar, QLabel &budgetLabel);
    // Whether an editor takes over at the slide selector's "?"; without
    // one the presentation runs on.
    void setSorterAvailable(bool available) { m_sorterAvailable = available; }
    bool sorterAvailable() const { return m_sorterAvailable; }

    // Reads the show list and shows the first slide, or startAtSlide (from
    // 1); a preview shows the slides without transitions. Without a
    // startAtSlide a start request already waiting is kept.
    void start(bool preview, std::optional<int> startAtSlide);
    void next();
    void previous();
    // The next slide change goes to the slide (from 1); 0 means the first.
    void jump(int slideNumber);
    // Jumps at once, through the same jump request; nothing when that slide
    // is on screen.
    void goTo(int slideNumber);
    int slideCount() const;
    // Back to the slide the last jump left (a typed number, the overview,
    // the slide selector, Home or End); again for the jump before it.
    // Nothing when no jump is left to go back from.
    void goBack();
    const JumpHistory &jumps() const { return m_jumps; }
    // Puts a blank page after the slide on screen and moves on to it with
    // the pen in hand, to work an example on. When the presentation stops,
    // the lecturer is asked whether to keep the pages in the show.
    void addBlankPage();
    const BlankPages &blankPages() const { return m_pages; }
    // The file the slide at index (from 0) is shown from: a file of the
    // show, or the picture of a blank page.
    QString slidePath(int index) const;
    // Prints the slide on screen with the lecturer's drawing.
    void print();
    // Stops the presentation and asks for the credits. A jump asked for
    // and not yet taken goes with it.
    void leave();
    // Stops the presentation and hides the backdrop for the editor's slide
    // sorter; false, with nothing changed, when no sorter is available.
    bool handOverToSorter();

    void minimise();
    void restore();
    // The slides go to the screen (none: the one they are on) at their
    // designed size or filling it, at once, also in the middle of a lecture.
    void placeOn(QScreen *slideScreen, bool fillScreen);
    QScreen *slideScreen() const { return m_options.slideScreen; }
    // The screen of the presenter view, where the overview opens; none: the
    // overview opens on the slides' screen.
    void setPresenterScreen(QScreen *screen) { m_options.presenterScreen = screen; }
    // Slide changes are taken again, and the keys go to the slide.
    void activateSlideView();
    // A key typed in whichever window of the presentation has the
    // keyboard, carried out as the shared key map says; false for a key it
    // does not know.
    bool takeKey(int key, const QString &text);
    // The slide number typed in so far, for Enter to jump to.
    QString typedNumber() const;
    // Hands the keyboard to the slide window on screen.
    void focusSlide();
    // The path of the next staff photograph, "" when there is none.
    QString drawStaffPhoto();
    // The slide the next command shows (a jump waiting goes first); -1 in
    // an empty show.
    int comingSlide() const;
    // The seconds allotted to the slide on screen, as the budget label
    // shows them.
    int slideAllotment() const;
    void requestAttachment(int number) { emit attachmentRequested(number); }
    void requestToolbarToggle() { emit toolbarToggleRequested(); }
    void requestToolbarHideAndNext() { emit toolbarHideAndNextRequested(); }
    void requestClock() { emit clockRequested(); }
    // Q, or the presenter view's button: the phone remote is turned on, its
    // code shown or put away.
    void requestRemote() { emit remoteRequested(); }
    void requestBreathSounds() { emit breathSoundsRequested(); }
    // Escape: the toolbar asks whether to leave, as its leave button does.
    void requestLeave() { emit leaveRequested(); }
    void requestVoicePause() { emit voicePauseRequested(); }

    // Covers the slides' screen with the colour, or uncovers it when it is
    // that colour already. Everything goes on beneath.
    void toggleCover(const QColor &colour);
    // The colour on the slides' screen; none while the slides show.
    std::optional<QColor> coverColour() const;
    // The overview of all slides, on the presenter view's screen when there
    // is one; when it is open already, back to the slide.
    void toggleOverview();
    SlideOverview *overview() const;
    // The lecturer's drawing and pointer on the slides.
    SlideInk &ink() { return m_ink; }
    // Clears the drawing of the slide on screen.
    void clearInk();
    // Takes back the last stroke drawn on the slide on screen.
    void undoInk();
    // Keeps the slides' drawings beside them between lectures.
    InkKeeper &inkKeeper() { return m_inkKeeper; }
    // Whether the screen saver is held off.
    bool keepsScreenAwake() const { return m_awake.isHeld(); }

    PictureWindow &pictureWindow() { return *m_pictureWindow; }
    MovieWindow &movieWindow() { return *m_movieWindow; }
    SlideSequence &sequence() { return *m_sequence; }
    SlideCache &slideCache() { return m_cache; }
    DecodeService &decoder() { return m_decoder; }
    const StaffPhotoCycle &staffPhotos() const { return m_staffPhotos; }
    const PresentationOptions &options() const { return m_options; }

signals:
    // A slide change is under way: the toolbar folds and steps aside.
    void slideChangeBegun();
    // A slide came on screen, with CurrentSlide on it; before slidesChanged.
    void slideShown(Presentation::SlideMove move);
    // The slide on screen or the one to come is another now.
    void slidesChanged();
    // The lecture timing's one-second tick.
    void ticked();
    // Sound attachment 1 to 4 of the slide on screen is to play.
    void attachmentRequested(int number);
    // A left click on the slide shows or hides the toolbar.
    void toolbarToggleRequested();
    // A right click on the slide hides the toolbar and moves on.
    void toolbarHideAndNextRequested();
    // The slide windows are hidden and the timer stopped; the toolbar goes
    // and the presentation is done with.
    void stopped();
    // The presentation was left; the credits follow.
    void left();
    void clockRequested();
    void remoteRequested();
    // The slides' screen was covered or uncovered.
    void coverChanged();
    void breathSoundsRequested();
    // The picture window was closed from the window system, or Escape was
    // pressed: the toolbar leaves as its own leave button does.
    void leaveRequested();
    // The key that pauses or resumes the recording of the lecturer's voice.
    void voicePauseRequested();
    // The slides moved to another screen; the windows the audience sees
    // beside them follow.
    void slideScreenChanged();
    // The slide selector's "?": the editor's slide sorter takes over.
    void sorterRequested();
    // The overview opened or closed (see overview()).
    void overviewChanged();
    // A blank page came into the lecture's list at index (from 0), named
    // name; the slide change to it follows.
    void blankPageAdded(int index, const QString &name);

private:
    void connectWindows();
    void placeSlideWindows();
    void requestJump(int slideNumber);
    void prefetchNeighbours();
    void afterSlideCommand(std::optional<SlideMove> shown);
    void stop();
    void offerToKeepPages();
    void closeOverview();

    SharedState &m_state;
    QWidget *m_backdrop;
    PresentationOptions m_options;
    // Decodes for the picture window and the decode-ahead; outlives both.
    DecodeService m_decoder;
    std::unique_ptr<PictureWindow> m_pictureWindow;
    std::unique_ptr<MovieWindow> m_movieWindow;
    SlideCache m_cache{m_decoder};
    std::unique_ptr<LectureTiming> m_timing;
    std::unique_ptr<SlideWindows> m_windows;
    std::unique_ptr<SlideSequence> m_sequence;
    StaffPhotoCycle m_staffPhotos;
    SlideInk m_ink;
    InkKeeper m_inkKeeper;
    JumpHistory m_jumps;
    BlankPages m_pages;
    DialogService &m_dialogs;
    // Set while a slide change goes back along the jumps, which is then
    // not a jump to remember.
    bool m_goingBack = false;
    // The time of day the lecture began.
    std::optional<float> m_lectureBegan;
    std::unique_ptr<SlideKeys> m_keys;
    std::unique_ptr<ScreenCover> m_cover;
    QPointer<SlideOverview> m_overview;
    ScreenAwake m_awake;
    QTimer m_tick;
    bool m_sorterAvailable = false;
};
