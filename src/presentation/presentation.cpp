#include "presentation/presentation.h"

#include "controls/imageview.h"
#include "platform/caseblindlookup.h"
#include "platform/memorypolicy.h"
#include "presentation/lecturetiming.h"
#include "presentation/moviewindow.h"
#include "presentation/picturewindow.h"
#include "presentation/slidesequence.h"
#include "presentation/slidewindows.h"
#include "show/slidekind.h"
#include "state/sharedstate.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QWidget>

namespace {

quint32 clockSeed()
{
    return quint32(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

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
{
    placeSlideWindows();
    m_pictureWindow->view().setDecodeService(m_decoder);
    m_sequence->setDialogParent(m_pictureWindow.get());
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        m_timing->tick();
        emit ticked();
    });
    connectWindows();
}

// The slides, movie players and decoders go with the presentation: what
// they held goes back to the system.
Presentation::~Presentation()
{
    MemoryPolicy::releaseFreeMemorySoon();
}

void Presentation::connectWindows()
{
    PictureWindow *picture = m_pictureWindow.get();
    connect(picture, &PictureWindow::nextRequested, this, &Presentation::next);
    connect(picture, &PictureWindow::previousRequested, this, &Presentation::previous);
    connect(picture, &PictureWindow::printRequested, this, &Presentation::print);
    connect(picture, &PictureWindow::toolbarToggleRequested, this, &Presentation::toolbarToggleRequested);
    connect(picture, &PictureWindow::hideToolbarAndNextRequested, this,
            &Presentation::toolbarHideAndNextRequested);
    connect(picture, &PictureWindow::leaveRequested, this, &Presentation::leaveRequested);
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
    m_options.slideScreen = slideScreen;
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
    m_state.PreviewMode = preview ? 1 : 0;
    if (startAtSlide)
        requestJump(*startAtSlide);
    m_staffPhotos.fill(m_options.staffFolder);
    m_sequence->start(m_options.seed.value_or(clockSeed()));
    afterSlideCommand();
    m_tick.start();
}

void Presentation::next()
{
    m_sequence->next();
    afterSlideCommand();
}

void Presentation::previous()
{
    m_sequence->previous();
    afterSlideCommand();
}

void Presentation::jump(int slideNumber)
{
    requestJump(slideNumber);
    afterSlideCommand();
}

void Presentation::afterSlideCommand()
{
    prefetchNeighbours();
    emit slidesChanged();
}

int Presentation::comingSlide() const
{
    const int count = m_state.SlideCount;
    if (count == 0)
        return -1;
    return m_state.StartAtPending == 1 ? qMax(m_state.StartAtSlide - 1, 0) : (m_state.CurrentSlide + 1) % count;
}

int Presentation::slideAllotment() const
{
    return m_timing->allotment();
}

void Presentation::requestJump(int slideNumber)
{
    m_state.StartAtPending = 1;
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
    coming << comingSlide();
    if (current > 0)
        coming << current - 1;
    QStringList paths;
    for (int index : std::as_const(coming)) {
        const QString name = m_state.SlideNames.value(index);
        const SlideKind kind = SlideKindOf(name);
        if (kind == SlideKind::Picture || kind == SlideKind::TargaPicture)
            paths << CaseBlindLookup::path(m_state.ShowDir, name);
    }
    m_cache.prefetch(paths, m_windows->decodeSize());
}

void Presentation::stop()
{
    m_tick.stop();
    m_movieWindow->stopMovie();
    m_movieWindow->hide();
    m_pictureWindow->hide();
    emit stopped();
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
    if (m_backdrop)
        m_backdrop->showMaximized();
    m_pictureWindow->showNormal();
}

void Presentation::activateSlideView()
{
    m_pictureWindow->view().setChangeActive(true);
}

bool Presentation::takeSlideKey(int key)
{
    activateSlideView();
    if (key == Qt::Key_Space)
        next();
    else if (key == Qt::Key_Backspace)
        previous();
    else
        return false;
    return true;
}

void Presentation::focusSlide()
{
    m_pictureWindow->setFocus();
}

QString Presentation::drawStaffPhoto()
{
    QRandomGenerator random(m_options.seed ? *m_options.seed + quint32(m_staffPhotos.shown().size())
                                           : clockSeed());
    const int chosen = m_staffPhotos.draw(random);
    return chosen < 0 ? QString() : m_options.staffFolder + m_staffPhotos.names().at(chosen);
}
