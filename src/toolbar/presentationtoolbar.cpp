/*
 * Builds a frameless, always-on-top toolbar from parts placed in twips, wires its buttons to the
 * Presentation, and follows the presentation's signals by folding, hiding or showing itself.
 * Folding cuts the window down to the height of the strip and gauge, which hides the file-name
 * box; exporting to paint unfolds it again. When activated, the toolbar hands the keyboard to the
 * slide, and keys reaching it or any child it watches are offered to the presentation first. A
 * single SoundPlayer serves the applause and the four attachment clips, and a press away from the
 * button that started a clip stops that clip.
 */
#include "toolbar/presentationtoolbar.h"

#include "mediaviews/soundplayer.h"
#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"
#include "presentation/presentation.h"
#include "presentation/slideselectoranswer.h"
#include "show/showlist.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/staffphotoviewer.h"
#include "slidewindows/windowlook.h"
#include "state/sharedstate.h"
#include "toolbar/toolbarnames.h"
#include "widgets/bevelbutton.h"
#include "widgets/progressbar.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

PresentationToolbar::PresentationToolbar(Presentation &presentation, SharedState &state, DialogService &dialogs,
                                         ProcessLauncher &launcher, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_presentation(presentation)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_paintExport(dialogs, launcher, presentation.options().paintProgram)
{
    setObjectName(ToolbarNames::Window);
    WindowLook::setBackground(*this, Qt::black);
    // The window is 600 twips tall: room for the strip, the gauge and the label, while the
    // file-name box starts at 615 and stays out of sight.
    setGeometry(Twips::toPixels(CornerTwips, CornerTwips, 4920, 600));
    buildParts();
    // This needs the gauge and the label, so it must come after buildParts.
    m_presentation.showTimingOn(*m_progressBar, *m_budgetLabel);
    connectPresentation();
}

PresentationToolbar::~PresentationToolbar()
{
    // m_staffViewer is a QPointer, so it is already null when the viewer has deleted itself after
    // a click.
    if (m_staffViewer)
        m_staffViewer->close();
}

// The buttons carry pictograms drawn at their own size: captions would not
// fit on buttons this small. The tooltip names each one.
BevelButton *PresentationToolbar::addButton(const char *name, ToolbarArt::Picture picture, const QString &tip,
                                       int left, int top, int width, int height)
{
    // The buttons are children of the strip, so their twip positions count from the strip, which
    // sits 15 twips down in the window.
    auto *button = new BevelButton(m_strip);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setGeometry(Twips::toPixels(left, top, width, height));
    // The room for the pictogram is asked for after setGeometry, so the pictogram fits the
    // button's final size.
    button->setPicture(ToolbarArt::picture(picture, button->pictureRoom()));
    button->setFocusPolicy(Qt::ClickFocus);
    // With the toolbar filtering each button, a press on it can stop a playing clip and its keys
    // can go to the slide.
    button->installEventFilter(this);
    return button;
}

void PresentationToolbar::buildParts()
{
    m_strip = new QWidget(this);
    m_strip->setObjectName(ToolbarNames::Strip);
    m_strip->setGeometry(Twips::toPixels(0, 15, 5235, 435));
    // Through the filter, presses, moves and releases on the strip become drags of the whole
    // window.
    m_strip->installEventFilter(this);

    m_progressBar = new ProgressBar(this);
    m_progressBar->setObjectName(ToolbarNames::BudgetBar);
    m_progressBar->setGeometry(Twips::toPixels(60, 435, 4110, 120));

    m_budgetLabel = new QLabel(this);
    m_budgetLabel->setObjectName(ToolbarNames::BudgetLabel);
    m_budgetLabel->setGeometry(Twips::toPixels(4200, 420, 645, 150));
    m_budgetLabel->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSize(6);
    small.setBold(true);
    m_budgetLabel->setFont(small);

    m_fileNameBox = new QLineEdit(this);
    m_fileNameBox->setObjectName(ToolbarNames::FileNameBox);
    m_fileNameBox->setGeometry(Twips::toPixels(0, 615, 4575, 375));
    m_fileNameBox->setStyleSheet(QStringLiteral("color: blue; background: yellow;"));
    // The box only shows a path to copy. It takes the focus only when
    // clicked, and passes the slide keys on, so that activating the toolbar
    // never leaves space and backspace typing into it.
    m_fileNameBox->setReadOnly(true);
    m_fileNameBox->setFocusPolicy(Qt::ClickFocus);
    m_fileNameBox->installEventFilter(this);

    auto *mark = new QLabel(QStringLiteral("x"), this);
    mark->setObjectName(ToolbarNames::Mark);
    // The top at -120 and the right edge at 5250 twips, past the 4920-twip width, leave part of
    // the mark outside the window.
    mark->setGeometry(Twips::toPixels(4530, -120, 720, 420));
    mark->setEnabled(false);
    mark->setStyleSheet(QStringLiteral("color: yellow; background: black;"));
    QFont heavy(QStringLiteral("Arial Black"));
    heavy.setPointSize(12);
    heavy.setBold(true);
    mark->setFont(heavy);

    m_soundPlayer = new SoundPlayer(this);
    m_soundPlayer->setObjectName(ToolbarNames::ClipPlayer);
    connect(m_soundPlayer, &SoundPlayer::playingFinished, this,
            [this] { m_soundPlayer->setPlayCommand(SoundPlayer::StopAndClose); });

    // Both of these add buttons through addButton, which puts them on m_strip, so they must come
    // after the strip is made.
    addStripButtons();
    addAttachmentButtons();
}

void PresentationToolbar::addStripButtons()
{
    using Picture = ToolbarArt::Picture;
    using namespace ToolbarNames;
    // connect needs a pointer to the receiver for member-function slots.
    Presentation *presentation = &m_presentation;
    // Each call gives left, top, width and height in twips, counted inside the strip.
    connect(addButton(PreviousButton, Picture::Previous, "Previous slide", 0, 0, 525, 375), &BevelButton::Click,
            presentation, &Presentation::previous);
    connect(addButton(NextButton, Picture::Next, "Next slide", 510, 0, 555, 375), &BevelButton::Click, presentation,
            &Presentation::next);
    // Leave takes the top 240 twips; minimise and restore share the space beneath it.
    connect(addButton(LeaveButton, Picture::Leave, "Leave the presentation", 1095, 0, 420, 240), &BevelButton::Click,
            this, &PresentationToolbar::leavePresentation);
    connect(addButton(MinimiseButton, Picture::Minimise, "Minimise the slide", 1095, 225, 225, 180),
            &BevelButton::Click, presentation, &Presentation::minimise);
    connect(addButton(RestoreButton, Picture::Restore, "Restore the slide", 1305, 195, 225, 210), &BevelButton::Click,
            presentation, &Presentation::restore);
    connect(addButton(StaffPhotoButton, Picture::StaffPhoto, "A staff photograph", 1560, 0, 420, 375),
            &BevelButton::Click, this, &PresentationToolbar::showStaffPhoto);
    connect(addButton(PaintButton, Picture::Paint, "Copy the slide into the paint program", 2040, 0, 420, 375),
            &BevelButton::Click, this, &PresentationToolbar::exportToPaint);
    // At -15 inside a strip that starts at 15, this button's top meets the window's top edge.
    connect(addButton(SlideSelectorButton, Picture::SlideSelector, "Go to a slide", 2490, -15, 420, 375),
            &BevelButton::Click, this, &PresentationToolbar::selectSlide);
    connect(addButton(BreathSoundsButton, Picture::BreathSounds, "Breath sounds", 2955, 0, 270, 375),
            &BevelButton::Click, this, [this] {
                // Folded first, as the other buttons that hand over to another window are.
                fold();
                m_presentation.requestBreathSounds();
            });
    connect(addButton(ApplauseButton, Picture::Applause, "Applause", 3780, 0, 360, 360), &BevelButton::Click, this,
            &PresentationToolbar::playApplause);
    connect(addButton(ClockButton, Picture::Clock, "The lecture clock", 4140, 0, 420, 375), &BevelButton::Click, this,
            [this] {
                fold();
                m_presentation.requestClock();
            });
}

void PresentationToolbar::addAttachmentButtons()
{
    using Picture = ToolbarArt::Picture;
    // Two columns at 3240 and 3495 and two rows at 0 and 180 fill the gap between breath sounds,
    // which ends at 3225, and applause, which starts at 3780.
    const struct
    {
        const char *name;
        int number;
        Picture picture;
        const char *colour;
        int left;
        int top;
    } attachments[] = {{ToolbarNames::Audio1Button, 1, Picture::Audio1, "white", 3240, 0},
                       {ToolbarNames::Audio2Button, 2, Picture::Audio2, "blue", 3495, 0},
                       {ToolbarNames::Audio3Button, 3, Picture::Audio3, "red", 3240, 180},
                       {ToolbarNames::Audio4Button, 4, Picture::Audio4, "yellow", 3495, 180}};
    for (const auto &attachment : attachments) {
        // E.g. number 2 gives the tooltip "Audio 2 (blue)".
        BevelButton *button = addButton(attachment.name, attachment.picture,
                                   QStringLiteral("Audio %1 (%2)")
                                       .arg(attachment.number)
                                       .arg(QLatin1String(attachment.colour)),
                                   attachment.left, attachment.top, 270, 195);
        const int number = attachment.number;
        // By the time this click runs, the filter has already stopped a clip from another button;
        // the new clip then plays and this button is recorded as the one to spare.
        connect(button, &BevelButton::Click, this, [this, button, number] {
            playAttachment(number);
            m_clipButton = button;
        });
        // Clicking elsewhere stops the clip.
        connect(button, &BevelButton::LostFocus, this, [this] { m_soundPlayer->setPlayCommand(SoundPlayer::Stop); });
    }
}

void PresentationToolbar::connectPresentation()
{
    // foldAndHide leaves ToolbarHidden as it is, unlike hideAndMoveOn and toggle, which both set
    // it.
    connect(&m_presentation, &Presentation::slideChangeBegun, this, &PresentationToolbar::foldAndHide);
    connect(&m_presentation, &Presentation::toolbarToggleRequested, this, &PresentationToolbar::toggle);
    connect(&m_presentation, &Presentation::toolbarHideAndNextRequested, this,
            &PresentationToolbar::hideAndMoveOn);
    connect(&m_presentation, &Presentation::stopped, this, &PresentationToolbar::putAway);
    connect(&m_presentation, &Presentation::attachmentRequested, this, &PresentationToolbar::playAttachment);
    connect(&m_presentation, &Presentation::leaveRequested, this, &PresentationToolbar::leavePresentation);
    // An open staff photo follows the slides to their new screen.
    connect(&m_presentation, &Presentation::slideScreenChanged, this, [this] {
        if (m_staffViewer)
            ScreenPlacement::centreOn(*m_staffViewer, m_presentation.slideScreen());
    });
}

void PresentationToolbar::fold()
{
    // Only the height changes: 615 twips ends just where the file-name box starts, so the box
    // drops out of view.
    resize(width(), Twips::toPixels(FoldedHeightTwips));
}

void PresentationToolbar::foldAndHide()
{
    fold();
    hide();
}

// Reached from the presentation's hide-and-next request and from a right-click outside the strip.
void PresentationToolbar::hideAndMoveOn()
{
    hide();
    m_state.ToolbarHidden = 1;
    m_presentation.next();
}

void PresentationToolbar::toggle()
{
    // Only an exact 1 counts as hidden; any other value hides the toolbar and sets the flag to 1.
    if (m_state.ToolbarHidden == 1) {
        show();
        raise();
        m_state.ToolbarHidden = 0;
    } else {
        hide();
        m_state.ToolbarHidden = 1;
    }
}

// Stops any clip, drops a drag that is under way, and hides without touching ToolbarHidden.
void PresentationToolbar::putAway()
{
    m_soundPlayer->setPlayCommand(SoundPlayer::Stop);
    m_drag.cancel();
    hide();
}

void PresentationToolbar::changeEvent(QEvent *event)
{
    // The toolbar takes no keyboard of its own: activated by a click, it
    // hands the keyboard on to the slide, where every slide key works.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        raise();
        // The slide view is activated first, so the focus given next lands in the window that
        // holds the keyboard.
        m_presentation.activateSlideView();
        m_presentation.focusSlide();
    }
    // Passed on afterwards, so the base class still handles every change event.
    QWidget::changeEvent(event);
}

bool PresentationToolbar::routeSlideKey(QKeyEvent *event)
{
    // takeKey decides from both the key code and its text; a key it refuses goes on to the normal
    // handling.
    if (!m_presentation.takeKey(event->key(), event->text()))
        return false;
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
    // The toolbar itself is never m_clipButton, so a press on its background stops any recorded
    // clip.
    stopClipOnClickAway(this);
    // Outside the strip the window system moves the window.
    if (QWindow *window = windowHandle())
        window->startSystemMove();
    // A right-click then also hides the toolbar and moves on to the next slide.
    if (event->button() == Qt::RightButton)
        hideAndMoveOn();
}

// A click anywhere else on the toolbar (another button, the strip, the
// budget gauge, the file-name box) stops a clip started by an attachment button. The button
// losing the focus cannot tell: the toolbar hands the keyboard on to the
// slide, so its buttons rarely hold the focus.
void PresentationToolbar::stopClipOnClickAway(const QObject *clicked)
{
    // With no clip button recorded, or a press on that very button, the clip keeps playing.
    if (!m_clipButton || clicked == m_clipButton)
        return;
    // Cleared first, so later presses do not stop the player again.
    m_clipButton = nullptr;
    m_soundPlayer->setPlayCommand(SoundPlayer::Stop);
}

bool PresentationToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // Presses on every watched child, whether buttons, strip or file-name box, pass through here
    // before anything else.
    if (event->type() == QEvent::MouseButtonPress)
        stopClipOnClickAway(watched);
    if (watched == m_strip) {
        const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The strip's press, move and release are all consumed, so the strip only drags and
            // never acts as a click target.
            m_drag.begin(mouse()->globalPosition().toPoint());
            return true;
        case QEvent::MouseMove:
            m_drag.track(mouse()->globalPosition().toPoint(), mouse()->buttons());
            return true;
        case QEvent::MouseButtonRelease:
            // Once a drag ends, the keyboard goes back to the slide only when end() reports true.
            if (m_drag.end(mouse()->globalPosition().toPoint()))
                m_presentation.focusSlide();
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

void PresentationToolbar::leavePresentation()
{
    const bool leave = m_dialogs.question(this, QStringLiteral("Do you want to Exit ?"), QStringLiteral("Exit"),
                                          DialogService::Icon::Critical, false);
    // If the answer is no, nothing changes, and the toolbar stays folded or unfolded as it was.
    if (!leave)
        return;
    fold();
    m_presentation.leave();
}

void PresentationToolbar::showStaffPhoto()
{
    fold();
    // The returned string goes unchanged to showPhoto at the end.
    const QString photo = m_presentation.drawStaffPhoto();
    hide();
    m_state.ToolbarHidden = 1;
    if (m_staffViewer)
        m_staffViewer->close();
    // It has no parent, so it is a window of its own; when it deletes itself, m_staffViewer turns
    // null.
    m_staffViewer = new StaffPhotoViewer;
    connect(m_staffViewer, &StaffPhotoViewer::clicked, this, [this] {
        // Undoes the hiding done above, clearing the shared flag as well.
        show();
        raise();
        m_state.ToolbarHidden = 0;
    });
    // The audience sees it where it sees the slides, also when the toolbar
    // stands on the lecturer's screen beside the presenter view.
    ScreenPlacement::centreOn(*m_staffViewer, m_presentation.slideScreen());
    // Kept above the picture window, so the slide cannot cover the photo.
    WindowSystem::keepAbove(*m_staffViewer, m_presentation.pictureWindow());
    m_staffViewer->showPhoto(photo);
}

void PresentationToolbar::exportToPaint()
{
    // When the copy does not go ahead, the toolbar's height and the box stay as they were.
    if (!m_paintExport.copy(m_state.CurrentSlidePath, this))
        return;
    // Unfolds to 1035 twips, so the file-name box, which runs from 615 to 990, comes into view.
    resize(width(), Twips::toPixels(UnfoldedHeightTwips));
    // The path of the picture on screen: the view may have been handed the
    // picture decoded ahead rather than its file name.
    m_fileNameBox->setText(m_state.CurrentSlidePath);
}

void PresentationToolbar::selectSlide()
{
    fold();
    // E.g. with 40 slides the prompt reads "Goto Slide #1 to 40 (? for Sorter): ".
    const SlideSelectorAnswer answer(m_dialogs.inputText(
        this, QStringLiteral("Goto Slide #1 to %1 (? for Sorter): ").arg(m_state.SlideCount),
        QStringLiteral("Slide Selector"), QStringLiteral("?")));
    // The jump is asked for first, so that the sorter taking over finds it
    // and nothing of the selector changes what the sorter does.
    if (const std::optional<int> target = answer.jumpTarget(m_state.SlideCount))
        m_presentation.jump(*target);
    if (answer.asksForSorter())
        m_presentation.handOverToSorter();
}

// The applause of the home directory; when it holds none (a start from the
// desktop's menu has the user's home as working folder, so as home
// directory) the applause the program ships plays instead.
QString PresentationToolbar::applauseFile() const
{
    const QString name = QStringLiteral("Clapping.wav");
    // HomeDir is used as written, so it must end with a separator for this to name a file inside
    // it.
    if (QFileInfo::exists(m_state.HomeDir + name))
        return m_state.HomeDir + name;
    // The copy in the program folder is returned without checking that it exists.
    return ProgramFolder::path() + name;
}

void PresentationToolbar::playApplause()
{
    m_soundPlayer->setFileName(applauseFile());
    m_soundPlayer->setPlayCommand(SoundPlayer::Play);
}

void PresentationToolbar::playAttachment(int number)
{
    // The name is built from the last picture slide put on screen and the button's number, 1 to 4.
    const QString attachment = AttachmentName(m_state.CurrentSlidePath, number);
    m_soundPlayer->setFileName(CaseBlindLookup::path(QString(), attachment));
    // Stopped before playing, so a clip already under way ends before the new file starts.
    m_soundPlayer->setPlayCommand(SoundPlayer::Stop);
    m_soundPlayer->setPlayCommand(SoundPlayer::Play);
}
