#include "presentationstart/presentationstarter.h"

#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"
#include "presentation/lecturerecorder.h"
#include "presentation/lecturevoice.h"
#include "presentation/presentation.h"
#include "presenterview/presenter.h"
#include "remote/remotecontroller.h"
#include "slidewindows/backdrop.h"
#include "slidewindows/creditswindow.h"
#include "slidewindows/picturewindow.h"
#include "state/sharedstate.h"
#include "toolbar/presentationtoolbar.h"

#include <QGuiApplication>
#include <QScreen>

PresentationStarter::PresentationStarter(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                                         PresentationOptions options, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_launcher(launcher)
    , m_options(std::move(options))
    , m_backdrop(std::make_unique<Backdrop>())
{
}

PresentationStarter::~PresentationStarter()
{
    if (m_credits)
        m_credits->close();
}

void PresentationStarter::setDisplay(bool fillScreen, QScreen *slides, QScreen *presenter)
{
    m_options.fillScreen = fillScreen;
    m_options.slideScreen = slides;
    m_options.presenterScreen = presenter;
    // A screen connected or disconnected in the middle of a lecture:
    // everything the audience sees moves to the slide screen at once, not
    // at the next slide change, and the presenter view and the toolbar to
    // the lecturer's.
    m_backdrop->fillOn(slides);
    if (m_backdrop->isVisible() && !m_backdrop->isMinimized())
        m_backdrop->maximise();
    if (m_presentation) {
        m_presentation->placeOn(slides, fillScreen);
        m_presentation->setPresenterScreen(presenter);
        placePresenterView();
    }
    if (m_credits)
        ScreenPlacement::centreOn(*m_credits, slides);
}

void PresentationStarter::setVoiceRecording(bool record, const QByteArray &inputId, MediaEngine *engine)
{
    m_recordVoice = record;
    m_voiceInput = inputId;
    m_voiceEngine = engine;
}

void PresentationStarter::start(bool focusToolbar)
{
    // A presentation still running is being replaced.
    m_remote.reset();
    m_presenter.reset();
    m_toolbar.reset();
    m_voice.reset();
    m_recorder.reset();
    m_presentation.reset();
    // In a window the screen around the slides stays the lecturer's: the
    // backdrop behind the main window goes. So it does where the compositor
    // stacks the windows: the full-screen picture window is black around
    // the slide itself there, and a backdrop under it would be raised over
    // the slides as soon as the compositor handed it the keyboard (when the
    // toolbar folds away, say), taking the clicker's keys with it.
    const bool backdropBehind = !m_options.inWindow && WindowSystem::placesWindows();
    if (!backdropBehind)
        m_backdrop->hide();
    QWidget *backdrop = backdropBehind ? m_backdrop.get() : nullptr;
    m_presentation = std::make_unique<Presentation>(m_state, m_dialogs, backdrop, m_options);
    m_options.inkStart = InkKeeper::Start::Keep;
    // Previews keep no record; their pace is kept all the same.
    m_recorder = std::make_unique<LectureRecorder>(*m_presentation, m_state, m_dialogs,
                                                   m_state.PreviewMode == 1 ? QString() : m_recordsFolder);
    // The voice is recorded only when the lecturer chose so, and only
    // beside a record.
    if (m_recordVoice && m_state.PreviewMode != 1 && !m_recordsFolder.isEmpty())
        m_voice = std::make_unique<LectureVoice>(*m_presentation, *m_recorder, m_dialogs, m_voiceInput,
                                                 m_voiceEngine);
    m_presentation->setSorterAvailable(m_sorterAvailable);
    m_toolbar = std::make_unique<PresentationToolbar>(*m_presentation, m_state, m_dialogs, m_launcher);
    connectPresentation();
    placePresenterView();
    const std::optional<int> startAt =
        m_state.StartAtPending == 1 ? std::optional<int>(m_state.StartAtSlide) : std::nullopt;
    m_presentation->start(m_state.PreviewMode == 1, startAt);
    // The first slide change hid the toolbar; the presentation begins with
    // it on screen all the same.
    keepToolbarAbove();
    m_toolbar->show();
    m_toolbar->raise();
    if (focusToolbar)
        m_toolbar->activateWindow();
}

void PresentationStarter::connectPresentation()
{
    Presentation *presentation = m_presentation.get();
    connect(presentation, &Presentation::stopped, this, &PresentationStarter::retire);
    connect(presentation, &Presentation::left, this, &PresentationStarter::showCredits);
    connect(presentation, &Presentation::clockRequested, this, &PresentationStarter::clockRequested);
    connect(presentation, &Presentation::breathSoundsRequested, this, &PresentationStarter::breathSoundsRequested);
    connect(presentation, &Presentation::sorterRequested, this, &PresentationStarter::sorterRequested);
    connect(presentation, &Presentation::remoteRequested, this, &PresentationStarter::toggleRemote);
}

void PresentationStarter::toggleRemote()
{
    if (!m_presentation)
        return;
    if (!m_remote) {
        m_remote = std::make_unique<RemoteController>(*m_presentation, m_state, m_dialogs);
        m_remote->setRecorder(m_recorder.get());
    }
    m_remote->setPairingScreen(m_presenter ? m_options.presenterScreen.data() : m_options.slideScreen.data());
    m_remote->toggle();
}

void PresentationStarter::placePresenterView()
{
    QScreen *screen = m_options.presenterScreen;
    if (!screen) {
        m_presenter.reset();
    } else {
        if (!m_presenter) {
            m_presenter = std::make_unique<Presenter>(*m_presentation, m_state);
            m_presenter->showPaceOf(m_recorder.get());
            if (m_voice)
                m_presenter->showVoiceOf(m_voice->recorder());
        }
        m_presentation->options().inWindow ? m_presenter->showInWindowOn(screen) : m_presenter->showOn(screen);
    }
    // The mark of the voice being recorded goes with the slides when no
    // presenter view shows it.
    if (m_voice) {
        QScreen *slides = m_options.slideScreen ? m_options.slideScreen.data() : QGuiApplication::primaryScreen();
        m_voice->showMarkOn(screen ? nullptr : slides);
    }
    // The toolbar goes where the lecturer looks: beside the presenter view,
    // else with the slides.
    placeToolbarOn(screen ? screen : m_options.slideScreen.data());
}

void PresentationStarter::placeToolbarOn(QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // It keeps its place on the screen it stood on; coming from a screen
    // that is gone, it takes its corner.
    const QScreen *from = QGuiApplication::screenAt(m_toolbar->geometry().topLeft());
    const QPoint place = from ? m_toolbar->pos() - from->geometry().topLeft()
                              : QPoint(Twips::toPixels(PresentationToolbar::CornerTwips),
                                       Twips::toPixels(PresentationToolbar::CornerTwips));
    m_toolbar->setScreen(screen);
    m_toolbar->move(screen->geometry().topLeft() + place);
    keepToolbarAbove();
}

// Where the compositor places the windows, it keeps the toolbar above the
// full-screen window it belongs to.
void PresentationStarter::keepToolbarAbove()
{
    QWidget &host = m_presenter ? static_cast<QWidget &>(*m_presenter) : m_presentation->pictureWindow();
    WindowSystem::keepAbove(*m_toolbar, host);
}

void PresentationStarter::retire()
{
    // The presentation stops from inside one of its own signals, so it is
    // deleted once control is back in the event loop.
    m_retired.push_back(std::move(m_remote));
    m_retired.push_back(std::move(m_presenter));
    m_retired.push_back(std::move(m_toolbar));
    m_retired.push_back(std::move(m_voice));
    m_retired.push_back(std::move(m_recorder));
    m_retired.push_back(std::move(m_presentation));
    QMetaObject::invokeMethod(this, [this] { m_retired.clear(); }, Qt::QueuedConnection);
}

void PresentationStarter::showCredits()
{
    if (m_credits)
        m_credits->close();
    m_credits = new CreditsWindow;
    connect(m_credits, &CreditsWindow::finished, this, &PresentationStarter::mainWindowRequested);
    connect(m_credits, &CreditsWindow::lectureRecordRequested, this, &PresentationStarter::lectureRecordRequested);
    ScreenPlacement::centreOn(*m_credits, m_options.slideScreen);
    m_credits->show();
    m_credits->activate();
}

CreditsWindow *PresentationStarter::credits() const
{
    return m_credits;
}
