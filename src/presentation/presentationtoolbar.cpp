/*
 * Builds the floating slide toolbar, connects its buttons and the picture and movie windows to the
 * slide commands, and owns those windows. The constructor makes the widgets first and then
 * LectureTiming, SlideWindows and SlideSequence, which hold references to those widgets and
 * windows, so that order matters. The first show runs load: it fills the staff photo cycle, starts
 * the sequence with a seed and starts the one-second tick. Each slide move and each accepted slide
 * selection asks SlideCache to decode, in the background, the pictures the next commands would
 * show. Leaving, or handing over to the sorter, stops sound and movie, hides the windows and
 * schedules the toolbar's deletion.
 */
#include "presentation/presentationtoolbar.h"

#include "controls/imageview.h"
#include "controls/pictureloader.h"
#include "controls/progressbar.h"
#include "controls/soundplayer.h"
#include "controls/bevelbutton.h"
#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "platform/processlauncher.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "presentation/lecturetiming.h"
#include "presentation/moviewindow.h"
#include "presentation/paintprogram.h"
#include "presentation/picturewindow.h"
#include "presentation/slidesequence.h"
#include "presentation/slidewindows.h"
#include "presentation/staffphotoviewer.h"
#include "presentation/toolbarart.h"
#include "presentation/windowlook.h"
#include "state/sharedstate.h"
#include "show/showlist.h"
#include "show/slidekind.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QRubberBand>
#include <QWindow>

#include <cmath>

namespace {

// Caption of the message boxes that exportToPaint raises.
const QString ProgramTitle = QStringLiteral("Voskhorn");

// The leading number of an answer, as a lecturer types it: blanks skipped,
// an optional sign, digits and a decimal part. No number reads as 0.
double leadingNumber(const QString &text)
{
    // Built once and shared by every call. "  12.6 slides" captures "12.6" and "-3" captures "-3".
    // "?" and an empty answer match nothing and give 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

// Takes the low 32 bits of the wall-clock milliseconds. It is used wherever no seed was given
// through setRandomSeed, so runs differ unless a seed is set.
quint32 clockSeed()
{
    return quint32(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

PresentationToolbar::PresentationToolbar(SharedState &state, DialogService &dialogs,
                                         ProcessLauncher &launcher, QWidget *backdrop, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_launcher(launcher)
    , m_backdrop(backdrop)
    , m_pictureWindow(std::make_unique<PictureWindow>(dialogs))
    , m_movieWindow(std::make_unique<MovieWindow>(state))
    , m_staffFolder(ProgramFolder::path() + QStringLiteral("Staff1") + QDir::separator())
    , m_paintProgram(PaintProgram::find())
{
    // The flags passed to QWidget keep the toolbar frameless and above the slide windows. The
    // staff folder is the program folder plus "Staff1"; setStaffFolder can still replace it before
    // the first show.
    setObjectName(QStringLiteral("Start"));
    WindowLook::setBackground(*this, Qt::black);
    setGeometry(Twips::toPixels(60, 60, 4920, 600));
    buildParts();

    // LectureTiming needs the progress bar and budget label that buildParts has just made.
    // SlideWindows gets foldAndHide as the callback it calls back into. SlideSequence takes the
    // windows and the timing, so it is built last.
    m_timing = std::make_unique<LectureTiming>(m_state, *m_progressBar, *m_budgetLabel);
    m_windows = std::make_unique<SlideWindows>(m_state, m_backdrop, *m_pictureWindow, *m_movieWindow, m_cache,
                                               [this] { foldAndHide(); });
    m_sequence = std::make_unique<SlideSequence>(m_state, *m_windows, *m_timing, m_dialogs);
    m_sequence->setDialogParent(m_pictureWindow.get());
    // The timer ticks once a second, but it only starts in load, so no time is counted before the
    // first show.
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, [this] { m_timing->tick(); });
    connectWindows();
}

PresentationToolbar::~PresentationToolbar() = default;

// The buttons carry pictograms drawn at their own size: captions would not
// fit on buttons this small. The tooltip names each one.
BevelButton *PresentationToolbar::addButton(const QString &name, ToolbarArt::Picture picture, const QString &tip,
                                       int left, int top, int width, int height)
{
    // Buttons are children of the strip, but the strip branch in eventFilter only handles the
    // strip itself. Each button gets the toolbar as its own filter, so space and backspace reach
    // routeSlideKey even while a button holds the focus.
    auto *button = new BevelButton(m_strip);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setGeometry(Twips::toPixels(left, top, width, height));
    button->setPicture(ToolbarArt::picture(picture, button->pictureRoom()));
    button->setFocusPolicy(Qt::ClickFocus);
    button->installEventFilter(this);
    return button;
}

void PresentationToolbar::buildParts()
{
    // The strip is the drag handle. Through eventFilter its press, move and release go to
    // beginDrag, trackDrag and endDrag and are consumed. Presses elsewhere on the toolbar take the
    // system move in mousePressEvent.
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("Strip"));
    m_strip->setGeometry(Twips::toPixels(0, 15, 5235, 435));
    m_strip->installEventFilter(this);

    m_progressBar = new ProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setGeometry(Twips::toPixels(60, 435, 4110, 120));

    m_budgetLabel = new QLabel(this);
    m_budgetLabel->setObjectName(QStringLiteral("Label3"));
    m_budgetLabel->setGeometry(Twips::toPixels(4200, 420, 645, 150));
    m_budgetLabel->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSize(6);
    small.setBold(true);
    m_budgetLabel->setFont(small);

    m_fileNameBox = new QLineEdit(this);
    m_fileNameBox->setObjectName(QStringLiteral("Text1"));
    m_fileNameBox->setGeometry(Twips::toPixels(0, 615, 4575, 375));
    m_fileNameBox->setStyleSheet(QStringLiteral("color: blue; background: yellow;"));
    // The box only shows a path to copy. It takes the focus only when
    // clicked, and passes the slide keys on, so that activating the toolbar
    // never leaves space and backspace typing into it.
    m_fileNameBox->setReadOnly(true);
    m_fileNameBox->setFocusPolicy(Qt::ClickFocus);

    auto *mark = new QLabel(QStringLiteral("x"), this);
    mark->setObjectName(QStringLiteral("Mark"));
    mark->setGeometry(Twips::toPixels(4530, -120, 720, 420));
    mark->setEnabled(false);
    mark->setStyleSheet(QStringLiteral("color: yellow; background: black;"));
    QFont heavy(QStringLiteral("Arial Black"));
    heavy.setPointSize(12);
    heavy.setBold(true);
    mark->setFont(heavy);

    using Picture = ToolbarArt::Picture;
    connect(addButton("Teg3dp2", Picture::Previous, "Previous slide", 0, 0, 525, 375), &BevelButton::Click, this,
            &PresentationToolbar::previousSlide);
    connect(addButton("Teg3dp1", Picture::Next, "Next slide", 510, 0, 555, 375), &BevelButton::Click, this,
            &PresentationToolbar::nextSlide);
    connect(addButton("Teg3dp3", Picture::Leave, "Leave the presentation", 1095, 0, 420, 240), &BevelButton::Click,
            this, &PresentationToolbar::leavePresentation);
    connect(addButton("Teg3dp10", Picture::Minimise, "Minimise the slide", 1095, 225, 225, 180), &BevelButton::Click, this,
            &PresentationToolbar::minimise);
    connect(addButton("Teg3dp11", Picture::Restore, "Restore the slide", 1305, 195, 225, 210), &BevelButton::Click, this,
            &PresentationToolbar::restore);
    connect(addButton("Teg3dp4", Picture::StaffPhoto, "A staff photograph", 1560, 0, 420, 375), &BevelButton::Click, this,
            &PresentationToolbar::showStaffPhoto);
    connect(addButton("Teg3dp5", Picture::Paint, "Copy the slide into the paint program", 2040, 0, 420, 375),
            &BevelButton::Click, this, &PresentationToolbar::exportToPaint);
    connect(addButton("Teg3dp6", Picture::SlideSelector, "Go to a slide", 2490, -15, 420, 375), &BevelButton::Click, this,
            &PresentationToolbar::selectSlide);
    connect(addButton("Teg3dp7", Picture::BreathSounds, "Breath sounds", 2955, 0, 270, 375), &BevelButton::Click, this,
            [this] {
                // Folding first puts away the file-name box that exportToPaint may have unfolded,
                // before the request goes out.
                fold();
                emit breathSoundsRequested();
            });
    // One row per audio button: the number is what playAttachment receives and what the tooltip
    // shows. "Teg3dp13", for example, gets the tooltip "Audio 3 (red)" and plays attachment 3.
    const struct
    {
        const char *name;
        int number;
        Picture picture;
        const char *colour;
        int left;
        int top;
    } attachments[] = {{"Teg3dp12", 1, Picture::Audio1, "white", 3240, 0},
                       {"Teg3dp14", 2, Picture::Audio2, "blue", 3495, 0},
                       {"Teg3dp13", 3, Picture::Audio3, "red", 3240, 180},
                       {"Teg3dp15", 4, Picture::Audio4, "yellow", 3495, 180}};
    for (const auto &attachment : attachments) {
        BevelButton *button = addButton(QString::fromLatin1(attachment.name), attachment.picture,
                                   QStringLiteral("Audio %1 (%2)")
                                       .arg(attachment.number)
                                       .arg(QLatin1String(attachment.colour)),
                                   attachment.left, attachment.top, 270, 195);
        // The number is copied into a local for the capture. The loop variable refers into an
        // array that lives only while buildParts runs, so capturing it by reference would dangle
        // once a button is clicked.
        const int number = attachment.number;
        connect(button, &BevelButton::Click, this, [this, number] { playAttachment(number); });
        // Clicking elsewhere stops the clip.
        connect(button, &BevelButton::LostFocus, this, [this] { m_soundPlayer->setPlayCommand(SoundPlayer::Stop); });
    }
    connect(addButton("Teg3dp9", Picture::Applause, "Applause", 3780, 0, 360, 360), &BevelButton::Click, this,
            &PresentationToolbar::playApplause);
    connect(addButton("Teg3dp8", Picture::Clock, "The lecture clock", 4140, 0, 420, 375), &BevelButton::Click, this,
            [this] {
                fold();
                emit clockRequested();
            });

    // The sound player is made after the buttons. The button lambdas only read m_soundPlayer when
    // clicked, and by then it is set.
    m_soundPlayer = new SoundPlayer(this);
    m_soundPlayer->setObjectName(QStringLiteral("FXSnd1"));
    // After a clip ends, the player is sent StopAndClose rather than Stop.
    connect(m_soundPlayer, &SoundPlayer::playingFinished, this,
            [this] { m_soundPlayer->setPlayCommand(SoundPlayer::StopAndClose); });
}

void PresentationToolbar::connectWindows()
{
    PictureWindow *picture = m_pictureWindow.get();
    // The picture window's requests go to the same methods as the toolbar buttons, so slides move
    // and prefetch the same way whichever window asked.
    connect(picture, &PictureWindow::nextRequested, this, &PresentationToolbar::nextSlide);
    connect(picture, &PictureWindow::previousRequested, this, &PresentationToolbar::previousSlide);
    connect(picture, &PictureWindow::toolbarToggleRequested, this, &PresentationToolbar::toggle);
    connect(picture, &PictureWindow::hideToolbarAndNextRequested, this, &PresentationToolbar::hideAndMoveOn);
    // The picture window is shown again before the slide changes, so the slide that follows the
    // movie has its window back.
    connect(m_movieWindow.get(), &MovieWindow::leftForward, this, [this] {
        m_pictureWindow->show();
        nextSlide();
    });
    connect(m_movieWindow.get(), &MovieWindow::leftBackward, this, [this] {
        m_pictureWindow->show();
        previousSlide();
    });
}

void PresentationToolbar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // load runs only on the first show. Later shows, after toggle or the staff photo, change
    // nothing.
    if (!m_loaded)
        load();
}

void PresentationToolbar::load()
{
    m_loaded = true;
    // The first slide change hides the toolbar; the starter's show brings it
    // back, so the presentation begins with the toolbar on screen.
    m_loading = true;
    // The photo cycle is filled here rather than in the constructor, so a folder set with
    // setStaffFolder before the first show is the one read.
    m_staffPhotos.fill(m_staffFolder);
    // A set seed makes the opening order repeatable; otherwise the clock seeds it.
    m_sequence->start(m_seed.value_or(clockSeed()));
    m_loading = false;
    // Prefetch runs after start, when CurrentSlide has been set by the sequence.
    prefetchNeighbours();
    m_tick.start();
    raise();
}

void PresentationToolbar::fold()
{
    // Only the height changes. The folded height equals the top of the file-name box, so folding
    // cuts that row off. The unfolded height (1035) covers the box down to 615 + 375 = 990.
    resize(width(), Twips::toPixels(FoldedHeightTwips));
}

void PresentationToolbar::foldAndHide()
{
    fold();
    // While load runs, m_loading stops the slide change from hiding the toolbar. It is still
    // folded.
    if (!m_loading)
        hide();
}

void PresentationToolbar::hideAndMoveOn()
{
    hide();
    // Setting the flag lets a later toggle show the toolbar again.
    m_state.ToolbarHidden = 1;
    nextSlide();
}

void PresentationToolbar::toggle()
{
    // This goes by the shared ToolbarHidden flag, not by isVisible. foldAndHide hides without
    // touching the flag, so after it a toggle that finds 0 only sets the flag, and a second toggle
    // shows the toolbar.
    if (m_state.ToolbarHidden == 1) {
        show();
        raise();
        m_state.ToolbarHidden = 0;
    } else {
        hide();
        m_state.ToolbarHidden = 1;
    }
}

void PresentationToolbar::nextSlide()
{
    // Prefetch follows the move, because it reads the new CurrentSlide.
    m_sequence->next();
    prefetchNeighbours();
}

void PresentationToolbar::previousSlide()
{
    m_sequence->previous();
    prefetchNeighbours();
}

void PresentationToolbar::prefetchNeighbours()
{
    const int count = m_state.SlideCount;
    const int current = m_state.CurrentSlide;
    // With no slides there is nothing to fetch, and the modulo below would divide by zero.
    if (count == 0)
        return;
    // The slides the two commands would show next: a pending jump goes
    // first, and previous does nothing on the first slide.
    QList<int> coming;
    // StartAtSlide is 1-based and the other indices are 0-based. With 10 slides on index 9, next
    // wraps to index 0. A pending jump to slide 4 fetches index 3 instead, and a jump to 0 is
    // clamped to index 0.
    coming << (m_state.StartAtPending == 1 ? qMax(m_state.StartAtSlide - 1, 0) : (current + 1) % count);
    if (current > 0)
        coming << current - 1;
    QStringList paths;
    for (int index : std::as_const(coming)) {
        const QString name = m_state.SlideNames.value(index);
        const SlideKind kind = SlideKindOf(name);
        // Only picture slides are decoded ahead; other kinds get no entry.
        if (kind == SlideKind::Picture || kind == SlideKind::TargaPicture)
            paths << CaseBlindLookup::path(m_state.ShowDir, name);
    }
    // The cache keeps only these paths and the picture last shown, at the size SlideWindows
    // decodes to. Anything else it held is dropped.
    m_cache.prefetch(paths, m_windows->decodeSize());
}

void PresentationToolbar::changeEvent(QEvent *event)
{
    // Each time the toolbar becomes the active window it is raised and the slide view is marked
    // active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        raise();
        m_pictureWindow->view().setChangeActive(true);
    }
    QWidget::changeEvent(event);
}

bool PresentationToolbar::routeSlideKey(QKeyEvent *event)
{
    // This runs for every key press it is given, so the view is marked active even for keys that
    // are then passed on.
    m_pictureWindow->view().setChangeActive(true);
    if (event->key() == Qt::Key_Space)
        nextSlide();
    else if (event->key() == Qt::Key_Backspace)
        previousSlide();
    else
        return false;
    // The event is accepted only for the two slide keys.
    event->accept();
    return true;
}

void PresentationToolbar::keyPressEvent(QKeyEvent *event)
{
    if (!routeSlideKey(event))
        QWidget::keyPressEvent(event);
}

void PresentationToolbar::mousePressEvent(QMouseEvent *event)
{
    // Outside the strip the window system moves the window.
    if (QWindow *window = windowHandle())
        window->startSystemMove();
    // The window move starts for any button. A right press also hides the toolbar and moves to the
    // next slide.
    if (event->button() == Qt::RightButton)
        hideAndMoveOn();
}

bool PresentationToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // All three mouse events on the strip are consumed, so the strip never sees them itself. Other
    // events on the strip pass through.
    if (watched == m_strip) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            beginDrag(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseMove:
            trackDrag(static_cast<QMouseEvent *>(event));
            return true;
        case QEvent::MouseButtonRelease:
            endDrag(static_cast<QMouseEvent *>(event));
            return true;
        default:
            return false;
        }
    }
    // A button with the focus would take space for its own click.
    if (event->type() == QEvent::KeyPress && routeSlideKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void PresentationToolbar::beginDrag(QMouseEvent *event)
{
    // The press point and the frame rectangle are both kept in global coordinates, so later
    // offsets apply straight to the frame.
    m_dragStart = event->globalPosition().toPoint();
    m_dragWindowRect = frameGeometry();
    // The outline is made once with no parent, so it is a window of its own that can be drawn
    // outside the toolbar. Later drags reuse it.
    if (!m_dragOutline)
        m_dragOutline = new QRubberBand(QRubberBand::Rectangle);
    m_dragOutline->setGeometry(m_dragWindowRect);
    m_dragOutline->show();
}

void PresentationToolbar::trackDrag(QMouseEvent *event)
{
    // The outline follows only while the left button is the one held; any other button combination
    // is ignored.
    if (event->buttons() != Qt::LeftButton || !m_dragOutline)
        return;
    m_dragOutline->setGeometry(m_dragWindowRect.translated(event->globalPosition().toPoint() - m_dragStart));
}

void PresentationToolbar::endDrag(QMouseEvent *event)
{
    if (!m_dragOutline)
        return;
    m_dragOutline->hide();
    // The window moves only on release, by the whole offset. A press at (100,100) and a release at
    // (130,90) move it right by 30 and up by 10.
    move(m_dragWindowRect.topLeft() + (event->globalPosition().toPoint() - m_dragStart));
    // The focus goes back to the picture window, so slide keys reach it after a drag.
    m_pictureWindow->setFocus();
}

void PresentationToolbar::leavePresentation()
{
    const bool leave = m_dialogs.question(this, QStringLiteral("Do you want to Exit ?"), QStringLiteral("Exit"),
                                          DialogService::Icon::Critical, false);
    if (!leave)
        return;
    // unload only schedules deletion, so the toolbar still exists when left is emitted and its
    // receivers run.
    fold();
    unload();
    emit left();
}

void PresentationToolbar::unload()
{
    // Timer, sound and movie stop before the windows hide, so nothing keeps counting or playing
    // behind a hidden window.
    m_tick.stop();
    m_soundPlayer->setPlayCommand(SoundPlayer::Stop);
    m_movieWindow->stopMovie();
    m_movieWindow->hide();
    m_pictureWindow->hide();
    if (m_dragOutline)
        m_dragOutline->hide();
    hide();
    // The toolbar is deleted when control returns to the event loop, not at this point.
    deleteLater();
}

void PresentationToolbar::minimise()
{
    m_pictureWindow->showMinimized();
    // The backdrop may be null; the picture window is minimised either way.
    if (m_backdrop)
        m_backdrop->showMinimized();
}

void PresentationToolbar::restore()
{
    // This reverses minimise: the backdrop is maximised if there is one, then the picture window
    // returns to normal.
    if (m_backdrop)
        m_backdrop->showMaximized();
    m_pictureWindow->showNormal();
}

void PresentationToolbar::showStaffPhoto()
{
    fold();
    // A fixed seed is offset by the number of photos already shown, so each draw differs but a run
    // repeats. With seed 7 and two photos shown, the generator gets 9.
    QRandomGenerator random(m_seed ? *m_seed + quint32(m_staffPhotos.shown().size()) : clockSeed());
    const int chosen = m_staffPhotos.draw(random);
    hide();
    // The flag is set here and cleared by the viewer's click, matching toggle's use of it.
    m_state.ToolbarHidden = 1;
    auto *viewer = new StaffPhotoViewer;
    connect(viewer, &StaffPhotoViewer::clicked, this, [this] {
        show();
        raise();
        m_state.ToolbarHidden = 0;
    });
    // A negative draw gives the viewer an empty path.
    viewer->showPhoto(chosen < 0 ? QString() : m_staffFolder + m_staffPhotos.names().at(chosen));
}

void PresentationToolbar::exportToPaint()
{
    // With no slide path set, no load is tried. Both that case and a picture that fails to load
    // end in the information message below.
    const QImage slide = m_state.CurrentSlidePath.isEmpty() ? QImage() : PictureLoader::load(m_state.CurrentSlidePath);
    if (slide.isNull()) {
        const QString why = m_state.CurrentSlidePath.isEmpty()
                                ? QStringLiteral("No picture slide has been shown yet, so there is nothing to copy.")
                                : QStringLiteral("The picture \"%1\" could not be read, so there is nothing to copy.")
                                      .arg(m_state.CurrentSlidePath);
        m_dialogs.message(this, why, ProgramTitle, DialogService::Icon::Information);
        return;
    }
    // The picture is on the clipboard before any paint program starts, so it can be pasted even
    // when the launch fails.
    QApplication::clipboard()->setImage(slide);
    m_dialogs.message(this, QStringLiteral("Hit Ctrl V to Paste Slide into Mspaint"), ProgramTitle,
                      DialogService::Icon::None);
    // Neither a missing nor a failed paint program stops the toolbar from unfolding to show the
    // path.
    if (m_paintProgram.isEmpty()) {
        m_dialogs.message(this,
                          QStringLiteral("No paint program was found. Install kolourpaint, pinta, mtpaint or "
                                         "gimp to paint on the slide."),
                          ProgramTitle, DialogService::Icon::Warning);
    } else if (!m_launcher.startDetached(m_paintProgram, {m_state.CurrentSlidePath})) {
        m_dialogs.message(this, QStringLiteral("The paint program \"%1\" could not be started.").arg(m_paintProgram),
                          ProgramTitle, DialogService::Icon::Warning);
    }
    // Unfolding shows the file-name box row, which fold hides.
    resize(width(), Twips::toPixels(UnfoldedHeightTwips));
    // The path of the picture on screen: the view may have been handed the
    // picture decoded ahead rather than its file name.
    m_fileNameBox->setText(m_state.CurrentSlidePath);
}

void PresentationToolbar::selectSlide()
{
    // The dialog opens with "?" already filled in.
    fold();
    const std::optional<QString> answer = m_dialogs.inputText(
        this, QStringLiteral("Goto Slide #1 to %1 (? for Sorter): ").arg(m_state.SlideCount),
        QStringLiteral("Slide Selector"), QStringLiteral("?"));
    // Until an editor takes the sorter request, the presentation runs on.
    if (answer == QStringLiteral("?") && isSignalConnected(QMetaMethod::fromSignal(&PresentationToolbar::sorterRequested))) {
        if (m_backdrop)
            m_backdrop->hide();
        unload();
        emit sorterRequested();
    }
    // A cancelled dialog gives an empty text, and like "?" it reads as 0.
    const double value = leadingNumber(answer.value_or(QString()));
    // With 20 slides, "21" and "20.4" are refused, as is "-1". Zero passes the check and becomes a
    // pending jump to 0.
    if (value > m_state.SlideCount || value < 0)
        return;
    // No slide changes here: the jump is kept pending for the next nextSlide, and the prefetch
    // below already fetches its target.
    m_state.StartAtPending = 1;
    // Halves go to the even neighbour.
    m_state.StartAtSlide = std::int16_t(std::nearbyint(value));
    prefetchNeighbours();
}

void PresentationToolbar::playApplause()
{
    // The file name is added straight onto HomeDir, so HomeDir must end in a separator.
    m_soundPlayer->setFileName(m_state.HomeDir + QStringLiteral("Clapping.wav"));
    m_soundPlayer->setPlayCommand(SoundPlayer::Play);
}

void PresentationToolbar::playAttachment(int number)
{
    // The attachment name comes from the current slide's path and the button's number.
    const QString attachment = AttachmentName(m_state.CurrentSlidePath, number);
    m_soundPlayer->setFileName(CaseBlindLookup::path(QString(), attachment));
    // Stop is sent before Play, so a clip already playing is stopped before the new file starts.
    m_soundPlayer->setPlayCommand(SoundPlayer::Stop);
    m_soundPlayer->setPlayCommand(SoundPlayer::Play);
}
