/*
 * Runs one presentation of the open show. The constructor builds the picture and movie windows,
 * lecture timing, slide windows and slide sequence and wires their signals together; start()
 * readies the staff photos, jump history, ink keeper and sequence and starts a one-second tick,
 * and stop() undoes that. Each slide command goes through the slide sequence and then
 * afterSlideCommand(), which updates the ink, decodes neighbouring pictures ahead and emits
 * slideShown and slidesChanged. A jump is only requested: requestJump() sets StartAtPending and
 * StartAtSlide in the shared state, and a following next() or previous() carries it out and counts
 * it as a Jump. Keys typed in any of the three slide windows go through SlideKeys.
 */
#include "presentation/presentation.h"

#include "pictures/imageview.h"
#include "platform/dialogservice.h"
#include "platform/memorypolicy.h"
#include "platform/timeofday.h"
#include "platform/windowsystem.h"
#include "presentation/lecturetiming.h"
#include "presentation/slidekeys.h"
#include "presentation/slidesequence.h"
#include "show/slidekind.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/screencover.h"
#include "slidewindows/slideoverview.h"
#include "slidewindows/slidewindows.h"
#include "state/sharedstate.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QWidget>

#include <cmath>

namespace {

// Used when the options carry no fixed seed; the milliseconds since the epoch are cut to their low
// 32 bits.
quint32 clockSeed()
{
    return quint32(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

// Members are built in their header order, so m_decoder and m_cache exist before the windows and
// sequence that use them; SlideWindows reports each slide change it begins through the lambda, as
// slideChangeBegun.
Presentation::Presentation(SharedState &state, DialogService &dialogs, QWidget *backdrop,
                           PresentationOptions options, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_backdrop(backdrop)
    , m_options(std::move(options))
    , m_pictureWindow(std::make_unique<PictureWindow>(dialogs))
    , m_movieWindow(std::make_unique<MovieWindow>(state))
    , m_timing(std::make_unique<LectureTiming>(state))
    , m_windows(std::make_unique<SlideWindows>(state, backdrop, *m_pictureWindow, *m_movieWindow, m_cache,
                                               [this] { emit slideChangeBegun(); }))
    , m_sequence(std::make_unique<SlideSequence>(state, *m_windows, *m_timing, dialogs))
    , m_inkKeeper(m_ink, state, dialogs)
    , m_dialogs(dialogs)
    , m_keys(std::make_unique<SlideKeys>(*this))
    , m_cover(std::make_unique<ScreenCover>())
    , m_awake(m_options.screenSaver, QStringLiteral("A presentation is on screen"))
{
    if (m_options.inWindow) {
        // One window to share: the movie and the screen covers play inside it.
        m_pictureWindow->presentInWindow();
        // The movie window and the cover become overlays of the picture window and stay hidden
        // until they are used.
        m_pictureWindow->holdOverlay(*m_movieWindow);
        m_pictureWindow->holdOverlay(*m_cover);
        m_movieWindow->hide();
        m_cover->hide();
    }
    placeSlideWindows();
    // The view decodes through the same service as the decode-ahead cache and the overview.
    m_pictureWindow->view().setDecodeService(m_decoder);
    m_sequence->setDialogParent(m_pictureWindow.get());
    // The slide's index is read through the lambda at each paint, so the ink follows CurrentSlide
    // without being told.
    m_pictureWindow->showInk(m_ink, [this] { return m_state.CurrentSlide; });
    m_inkKeeper.setDialogParent(m_pictureWindow.get());
    // The pen's strokes are timed on the clock the lecture record keeps.
    m_ink.setLectureClock([this] {
        // Until start() records the lecture's beginning the pen clock gives -1; after that it
        // gives milliseconds, for example 12.3456 seconds from secondsUntil becomes 12346.
        if (!m_lectureBegan)
            return qint64(-1);
        return qint64(std::llround(double(TimeOfDay::secondsUntil(TimeOfDay::now(), *m_lectureBegan)) * 1000.0));
    });
    // The tick is started by start() and stopped by stop(); each one advances the lecture timing
    // and then emits ticked.
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        m_timing->tick();
        emit ticked();
    });
    connectWindows();
}

// The slides, movie players and decoders go with the presentation: what
// they held goes back to the system. The overview decodes through the
// presentation's decoder, so it goes first.
Presentation::~Presentation()
{
    delete m_overview;
    MemoryPolicy::releaseFreeMemorySoon();
}

void Presentation::connectWindows()
{
    PictureWindow *picture = m_pictureWindow.get();
    // Keys from the picture window, the movie window and the screen cover all reach the same key
    // map.
    connect(picture, &PictureWindow::keyTyped, this, &Presentation::takeKey);
    connect(m_movieWindow.get(), &MovieWindow::keyTyped, this, &Presentation::takeKey);
    connect(m_cover.get(), &ScreenCover::keyTyped, this, &Presentation::takeKey);
    connect(picture, &PictureWindow::toolbarToggleRequested, this, &Presentation::toolbarToggleRequested);
    connect(picture, &PictureWindow::hideToolbarAndNextRequested, this,
            &Presentation::toolbarHideAndNextRequested);
    connect(picture, &PictureWindow::leaveRequested, this, &Presentation::leaveRequested);
    // When a movie is left, the picture window is shown again before the slide change so the next
    // slide has a window to appear in.
    connect(m_movieWindow.get(), &MovieWindow::leftForward, this, [this] {
        m_pictureWindow->show();
        next();
    });
    connect(m_movieWindow.get(), &MovieWindow::leftBackward, this, [this] {
        m_pictureWindow->show();
        previous();
    });
}

void Presentation::placeSlideWindows()
{
    m_pictureWindow->placeOn(m_options.slideScreen, m_options.fillScreen);
    m_movieWindow->placeOn(m_options.slideScreen, m_options.fillScreen);
}

void Presentation::placeOn(QScreen *slideScreen, bool fillScreen)
{
    // The new screen is stored first, so placeSlideWindows() and later covers use it; an existing
    // cover is moved there in its colour.
    m_options.slideScreen = slideScreen;
    // A covered screen stays covered where the slides now are.
    if (const std::optional<QColor> cover = m_cover->colour())
        m_cover->cover(*cover, slideScreen);
    m_options.fillScreen = fillScreen;
    placeSlideWindows();
    emit slideScreenChanged();
}

void Presentation::showTimingOn(ProgressBar &bar, QLabel &budgetLabel)
{
    m_timing->showOn(bar, budgetLabel);
}

void Presentation::start(bool preview, std::optional<int> startAtSlide)
{
    // PreviewMode is kept as 1 or 0 in the shared state.
    m_state.PreviewMode = preview ? 1 : 0;
    // Without startAtSlide nothing is written, so a jump request already waiting stays and is
    // taken by the first slide change.
    if (startAtSlide)
        requestJump(*startAtSlide);
    m_staffPhotos.fill(m_options.staffFolder);
    // The lecture's start is set before the ink keeper begins, so strokes are timed from here; the
    // jump history is emptied for the new lecture.
    m_lectureBegan = TimeOfDay::now();
    m_jumps.clear();
    m_inkKeeper.begin(m_options.inkStart);
    m_sequence->start(m_options.seed.value_or(clockSeed()));
    afterSlideCommand(SlideMove::First);
    m_tick.start();
    m_awake.hold();
}

void Presentation::next()
{
    // StartAtPending is read before the sequence moves, so the slide being left is recorded in the
    // jump history; goBack() sets m_goingBack so its own jump is not recorded.
    const bool jumping = m_state.StartAtPending == 1;
    if (jumping && !m_goingBack)
        m_jumps.leftFrom(m_state.CurrentSlide);
    m_sequence->next();
    afterSlideCommand(jumping ? SlideMove::Jump : SlideMove::Next);
}

void Presentation::previous()
{
    // Going back from the first slide leaves it on screen.
    const bool moving = m_state.CurrentSlide > 0;
    // On the first slide nothing moves, so afterSlideCommand gets no move: no slideShown is
    // emitted and the zoom is kept.
    const bool jumping = m_state.StartAtPending == 1;
    if (moving && jumping)
        m_jumps.leftFrom(m_state.CurrentSlide);
    m_sequence->previous();
    afterSlideCommand(moving ? std::optional(jumping ? SlideMove::Jump : SlideMove::Back) : std::nullopt);
}

void Presentation::jump(int slideNumber)
{
    requestJump(slideNumber);
    afterSlideCommand(std::nullopt);
}

// Asked for the slide already on screen (Home on the first, End on the
// last), it stays as it is: shown again, it would replay its transition or
// its movie and count as a jump in the lecture record.
void Presentation::goTo(int slideNumber)
{
    // slideNumber counts from 1 and 0 means the first slide, while CurrentSlide counts from 0:
    // Home gives 1, and on slide index 0 the check returns at once.
    if (m_state.SlideCount > 0 && qMax(slideNumber - 1, 0) == m_state.CurrentSlide)
        return;
    requestJump(slideNumber);
    next();
}

int Presentation::slideCount() const
{
    return m_state.SlideCount;
}

void Presentation::addBlankPage()
{
    // An empty show has no slide to put a page after.
    if (m_state.SlideCount == 0)
        return;
    const int index = m_state.CurrentSlide + 1;
    const std::optional<BlankPages::Page> page = m_pages.make(m_state.ShowDir, m_state.SlideNames);
    if (!page || !m_sequence->addPage(index, page->name, page->path))
        return;
    // The ink, the ink keeper and the jump history shift their slide indices from index on, so
    // drawings and recorded jumps stay with their slides.
    m_ink.insertSlide(index);
    m_inkKeeper.insertPage(index);
    m_jumps.insertSlide(index);
    emit blankPageAdded(index, page->name);
    // The page comes next, whatever jump was waiting.
    m_state.StartAtPending = 0;
    next();
    // The pen is switched on only when another tool is active, because toggle() on the pen would
    // turn it off.
    if (m_ink.tool() != SlideInk::Tool::Pen)
        m_ink.toggle(SlideInk::Tool::Pen);
}

QString Presentation::slidePath(int index) const
{
    return m_sequence->slidePath(index);
}

void Presentation::goBack()
{
    // The history gives a place counted from 0, so it is turned into a slide number from 1; a
    // place past the end of the list is ignored.
    const std::optional<int> place = m_jumps.back(m_state.CurrentSlide);
    if (!place || *place >= m_state.SlideCount)
        return;
    requestJump(*place + 1);
    // m_goingBack is set only for the duration of this next(), so that next() does not record the
    // slide left as a new jump.
    m_goingBack = true;
    next();
    m_goingBack = false;
}

void Presentation::afterSlideCommand(std::optional<SlideMove> shown)
{
    // The ink keeper hears of each slide on screen, also when a command moved nothing; it is
    // skipped in an empty show.
    if (m_state.SlideCount > 0)
        m_inkKeeper.slideShown(m_state.CurrentSlide);
    // A detail of one slide means nothing on the next.
    if (shown)
        m_pictureWindow->leaveZoom();
    m_pictureWindow->refreshInk();
    prefetchNeighbours();
    if (shown)
        emit slideShown(*shown);
    emit slidesChanged();
}

int Presentation::comingSlide() const
{
    const int count = m_state.SlideCount;
    if (count == 0)
        return -1;
    // A waiting jump wins: StartAtSlide 0 or 1 both give index 0. Otherwise the next slide wraps
    // round, so in a show of 5 the slide after index 4 is 0.
    return m_state.StartAtPending == 1 ? qMax(m_state.StartAtSlide - 1, 0) : (m_state.CurrentSlide + 1) % count;
}

int Presentation::slideAllotment() const
{
    return m_timing->allotment();
}

void Presentation::requestJump(int slideNumber)
{
    m_state.StartAtPending = 1;
    // The slide number is stored as a 16-bit value in the shared state.
    m_state.StartAtSlide = std::int16_t(slideNumber);
}

void Presentation::print()
{
    m_pictureWindow->printSlide();
}

void Presentation::prefetchNeighbours()
{
    const int current = m_state.CurrentSlide;
    if (m_state.SlideCount == 0)
        return;
    // The slides the two commands would show next: previous does nothing on
    // the first slide.
    QList<int> coming;
    // Only pictures and Targa pictures are decoded ahead, at the size the slide windows decode to;
    // other kinds are left out of the list.
    coming << comingSlide();
    if (current > 0)
        coming << current - 1;
    QStringList paths;
    for (int index : std::as_const(coming)) {
        const QString name = m_state.SlideNames.value(index);
        const SlideKind kind = SlideKindOf(name);
        if (kind == SlideKind::Picture || kind == SlideKind::TargaPicture)
            paths << slidePath(index);
    }
    m_cache.prefetch(paths, m_windows->decodeSize());
}

void Presentation::stop()
{
    // Everything the presentation holds is let go before the windows hide: the tick, the screen
    // saver hold, the typed keys, the cover, the overview and a playing movie.
    m_tick.stop();
    m_awake.release();
    m_keys->forget();
    m_cover->uncover();
    closeOverview();
    m_movieWindow->stopMovie();
    m_movieWindow->hide();
    m_pictureWindow->hide();
    // The blank pages are offered only after the slide windows are hidden, and stopped is emitted
    // after that dialog is answered.
    offerToKeepPages();
    emit stopped();
}

// An answer of No leaves the show as it was; the pages go with the lecture.
void Presentation::offerToKeepPages()
{
    // Each blank page's strokes are collected under its slide name, from the ink as it stands at
    // the end of the lecture.
    QHash<QString, QList<InkStroke>> drawings;
    for (int index = 0; index < m_state.SlideCount; ++index) {
        const QString name = m_state.SlideNames.value(index);
        if (m_pages.isPage(name))
            drawings.insert(name, m_ink.strokes(index));
    }
    // With no pages the question is not asked; %n in the text takes the number of pages.
    if (m_pages.isEmpty()
        || !m_dialogs.question(nullptr,
                               tr("Keep the %n blank page(s) of this lecture in the show, as picture slides "
                                  "with their drawings?",
                                  nullptr, m_pages.count()),
                               QStringLiteral("Blank Pages"), DialogService::Icon::Question, true))
        return;
    // When keeping fails, the lecturer is warned with the error BlankPages gives.
    const BlankPages::Kept kept = m_pages.keep(m_state.ShowDir, m_state.ShowFile, m_state.SlideNames, drawings);
    if (!kept.saved)
        m_dialogs.message(nullptr, QStringLiteral("The blank pages could not be kept in the show.\n%1").arg(kept.error),
                          QStringLiteral("Blank Pages"), DialogService::Icon::Warning);
}

void Presentation::leave()
{
    stop();
    // The next presentation, maybe of another show, starts at its own first
    // slide.
    m_state.StartAtPending = 0;
    emit left();
}

bool Presentation::handOverToSorter()
{
    // The backdrop is hidden before stop(), so nothing of the presentation stays on screen for the
    // sorter.
    if (!m_sorterAvailable)
        return false;
    if (m_backdrop)
        m_backdrop->hide();
    stop();
    emit sorterRequested();
    return true;
}

void Presentation::minimise()
{
    m_pictureWindow->showMinimized();
    if (m_backdrop)
        m_backdrop->showMinimized();
}

void Presentation::restore()
{
    // On restore the backdrop fills its screen again before the picture window comes back in front
    // of it.
    if (m_backdrop)
        WindowSystem::showFilling(*m_backdrop);
    m_pictureWindow->showNormal();
}

void Presentation::activateSlideView()
{
    m_pictureWindow->view().setChangeActive(true);
}

bool Presentation::takeKey(int key, const QString &text)
{
    return m_keys->take(key, text);
}

QString Presentation::typedNumber() const
{
    return m_keys->typedNumber();
}

void Presentation::toggleCover(const QColor &colour)
{
    // The same colour uncovers; another colour covers again, switching colours in one step. An
    // empty optional never equals a colour, so with no cover the screen is covered.
    if (m_cover->colour() == colour)
        m_cover->uncover();
    else
        m_cover->cover(colour, m_options.slideScreen);
    emit coverChanged();
}

std::optional<QColor> Presentation::coverColour() const
{
    return m_cover->colour();
}

void Presentation::clearInk()
{
    m_ink.clear(m_state.CurrentSlide);
}

void Presentation::undoInk()
{
    m_ink.undo(m_state.CurrentSlide);
}

void Presentation::toggleOverview()
{
    // A second call closes the open overview.
    if (m_overview)
        return closeOverview();
    QList<SlideOverview::Slide> slides;
    for (int index = 0; index < m_state.SlideCount; ++index) {
        const QString name = m_state.SlideNames.value(index);
        const SlideKind kind = SlideKindOf(name);
        // Every slide is listed by name; only the picture kinds get a file path, Targa pictures
        // being decoded as Targa and the others as their name says.
        SlideOverview::Slide slide{name, QString(), DecodeKind::AsNamed};
        if (kind == SlideKind::Picture || kind == SlideKind::TargaPicture) {
            slide.path = slidePath(index);
            slide.kind = kind == SlideKind::TargaPicture ? DecodeKind::Targa : DecodeKind::AsNamed;
        }
        slides.append(slide);
    }
    m_overview = new SlideOverview(m_decoder, slides, m_state.CurrentSlide);
    // A choice in the overview closes it first, then jumps through goTo(), so picking the slide on
    // screen changes nothing.
    connect(m_overview, &SlideOverview::jumpRequested, this, [this](int slideNumber) {
        closeOverview();
        goTo(slideNumber);
    });
    connect(m_overview, &SlideOverview::returnRequested, this, &Presentation::closeOverview);
    // The overview opens on the presenter screen when there is one, else on the slides' screen.
    m_overview->showOn(m_options.presenterScreen ? m_options.presenterScreen : m_options.slideScreen);
    emit overviewChanged();
}

SlideOverview *Presentation::overview() const
{
    return m_overview;
}

void Presentation::closeOverview()
{
    if (!m_overview)
        return;
    m_overview->close();
    m_overview = nullptr;
    emit overviewChanged();
    // The keyboard goes back to the picture window only when it is on screen.
    if (m_pictureWindow->isVisible()) {
        m_pictureWindow->activateWindow();
        m_pictureWindow->setFocus();
    }
}

// The keyboard goes to the slide window the audience sees: the movie
// window while a movie plays, else the picture window. A minimised slide
// stays minimised.
void Presentation::focusSlide()
{
    QWidget *slide = m_pictureWindow.get();
    if (m_movieWindow->isVisible())
        slide = m_movieWindow.get();
    if (!slide->isVisible() || slide->isMinimized())
        return;
    slide->activateWindow();
    slide->setFocus(Qt::OtherFocusReason);
}

QString Presentation::drawStaffPhoto()
{
    // With a fixed seed each draw is seeded with it plus the number of photos shown so far, so the
    // draws differ yet repeat from run to run: seed 7 with 2 photos shown gives 9.
    QRandomGenerator random(m_options.seed ? *m_options.seed + quint32(m_staffPhotos.shown().size())
                                           : clockSeed());
    const int chosen = m_staffPhotos.draw(random);
    // A negative index means there is no photo to draw; the folder already ends with a separator,
    // so the name is simply appended.
    return chosen < 0 ? QString() : m_options.staffFolder + m_staffPhotos.names().at(chosen);
}
