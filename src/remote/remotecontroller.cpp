/*
 * Runs the phone remote for a presentation. It makes a RemoteServer on demand, listens on a chosen
 * address, shows a pairing QR code in a PairingWindow and turns phone commands into Presentation
 * calls. Presentation signals republish the slide state. Once a phone is paired, the current and
 * coming slides are prepared as pictures: picture and movie slides through the shared
 * DecodeService, text slides drawn by a TextSlideStage, each encoded to JPEG on a worker thread.
 * m_decodes maps decode tickets back to slide indices. A null m_server means the remote is off.
 */
#include "remote/remotecontroller.h"

#include "pictures/decodeservice.h"
#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "platform/screenplacement.h"
#include "platform/twips.h"
#include "presentation/presentation.h"
#include "remote/pairingwindow.h"
#include "remote/remoteserverlibrary.h"
#include "remote/remotestate.h"
#include "show/slidekind.h"
#include "slidewindows/slidearea.h"
#include "slidewindows/textslidestage.h"
#include "state/sharedstate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Pictures for a phone's screen: sharp on its display, small to send.
const QSize PhonePictureBounds(800, 600);
// JPEG quality on the writer's 0 to 100 scale; lower trades sharpness for size.
constexpr int PhonePictureQuality = 72;

// Runs on a worker thread through QtConcurrent and touches only its argument. A null image gives
// empty bytes.
QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(PhonePictureQuality);
    writer.write(image.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

} // namespace

RemoteController::RemoteController(Presentation &presentation, const SharedState &state, DialogService &dialogs,
                                   ServerMaker makeServer, QObject *parent)
    : QObject(parent)
    , m_presentation(presentation)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_makeServer(makeServer ? std::move(makeServer) : ServerMaker(RemoteServerLibrary::make))
{
    // A slide change updates the phone's state and, when a phone is paired, prepares the new
    // neighbours' pictures.
    connect(&presentation, &Presentation::slidesChanged, this, [this] {
        publishState();
        prepareNeighbours();
    });
    connect(&presentation, &Presentation::ticked, this, &RemoteController::publishState);
    connect(&presentation, &Presentation::coverChanged, this, &RemoteController::publishState);
    connect(&presentation, &Presentation::stopped, this, &RemoteController::turnOff);
    connect(&presentation.decoder(), &DecodeService::decoded, this, &RemoteController::takeDecoded);
}

RemoteController::~RemoteController()
{
    // Pending tickets are dropped, since takeDecoded can no longer receive their pictures.
    for (auto ticket = m_decodes.cbegin(); ticket != m_decodes.cend(); ++ticket)
        m_presentation.decoder().drop(ticket.key());
}

PairingWindow *RemoteController::pairingWindow() const
{
    return m_window.get();
}

void RemoteController::toggle()
{
    // Off: turn on and show the code. On and shown: hide it and forget the link. On and hidden:
    // show a fresh code.
    if (!m_server) {
        if (turnOn())
            showCode();
        return;
    }
    if (m_window && m_window->isVisible()) {
        m_window->hide();
        m_pairingLink.clear();
        return;
    }
    showCode();
}

bool RemoteController::turnOn()
{
    QString problem;
    // The maker reports through problem why it failed.
    m_server = m_makeServer(&problem);
    if (!m_server) {
        m_dialogs.message(nullptr, tr("The phone remote cannot start: %1").arg(problem), tr("Phone Remote"),
                          DialogService::Icon::Warning);
        return false;
    }
    const QStringList addresses = m_server->candidateAddresses();
    // The first candidate is the best ranked one. If listening there fails, the server is
    // discarded and its error is shown.
    if (addresses.isEmpty() || !listenOn(addresses.first())) {
        const QString reason = addresses.isEmpty() ? tr("no network address") : m_server->errorString();
        m_server.reset();
        m_dialogs.message(nullptr, tr("The phone remote cannot start: %1").arg(reason), tr("Phone Remote"),
                          DialogService::Icon::Warning);
        return false;
    }
    // The window is made only after the server listens, so a failed start shows a dialog and no
    // window.
    m_window = std::make_unique<PairingWindow>();
    // listenOn has just set m_address, so the first address shows as chosen.
    m_window->setAddresses(addresses, m_address);
    connect(m_window.get(), &PairingWindow::addressChosen, this, [this](const QString &address) {
        // Listening again on a new address clears m_paired, so a fresh code is shown.
        if (listenOn(address))
            showCode();
    });
    connect(m_window.get(), &PairingWindow::disconnectRequested, this, &RemoteController::disconnectPhones);
    connect(m_window.get(), &PairingWindow::turnOffRequested, this, &RemoteController::turnOff);
    publishState();
    return true;
}

bool RemoteController::listenOn(const QString &address)
{
    // On failure, m_address and m_paired keep their earlier values.
    if (!m_server->listen(address, *this))
        return false;
    m_address = address;
    m_paired = false;
    return true;
}

void RemoteController::showCode()
{
    // Each showing asks the server for a new pairing link. The address text is built without it.
    m_pairingLink = m_server->newPairingLink();
    const QString address = QStringLiteral("http://%1:%2").arg(m_address).arg(m_server->port());
    m_window->showCode(m_server->qrCode(m_pairingLink), address);
    m_window->setStatus(m_paired ? tr("A phone is paired; scanning again pairs another.")
                                 : tr("Waiting for a phone"));
    m_window->adjustSize();
    // Centred on the remembered pairing screen when there is one, otherwise on the slide screen.
    ScreenPlacement::centreOn(*m_window, m_pairingScreen ? m_pairingScreen.data() : m_presentation.slideScreen());
    m_window->show();
    m_window->raise();
}

void RemoteController::turnOff()
{
    if (!m_server)
        return;
    // Either may be the sender of what turned the remote off, so they go
    // once control is back in the event loop; the phones go at once.
    m_server->disconnectAll();
    m_window->hide();
    // release() gives up ownership before deleteLater, so the unique_ptr does not delete the
    // window a second time.
    m_window.release()->deleteLater();
    RemoteServer *server = m_server.release();
    // Queued on the application object rather than on this one, so the server is deleted even if
    // the controller goes first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [server] { delete server; }, Qt::QueuedConnection);
    m_pairingLink.clear();
    m_paired = false;
    emit turnedOff();
}

void RemoteController::disconnectPhones()
{
    if (!m_server)
        return;
    m_server->disconnectAll();
    m_paired = false;
    if (m_window)
        m_window->setStatus(tr("Disconnected; scan the code to pair again"));
}

void RemoteController::commandReceived(const RemoteCommand &command)
{
    switch (command.kind) {
    case RemoteCommand::Kind::Next:
        return m_presentation.next();
    case RemoteCommand::Kind::Back:
        return m_presentation.previous();
    case RemoteCommand::Kind::Black:
        return m_presentation.toggleCover(Qt::black);
    case RemoteCommand::Kind::White:
        return m_presentation.toggleCover(Qt::white);
    case RemoteCommand::Kind::GoTo:
        // PhoneCommand already keeps slide at 1 or above. A number past the last slide is ignored,
        // not clamped.
        if (command.slide <= m_presentation.slideCount())
            m_presentation.goTo(command.slide);
        return;
    }
}

void RemoteController::phonePaired()
{
    m_paired = true;
    // The link has been used; the next showCode asks for a new one.
    m_pairingLink.clear();
    // Paired: the code goes, as the lecturer expects.
    if (m_window)
        m_window->hide();
    prepareNeighbours();
}

void RemoteController::phoneWaiting(const QString &address)
{
    // Asked once the server's own handling is over: the remote may be
    // turned off while the question waits.
    QMetaObject::invokeMethod(
        this,
        [this, address] {
            const bool accept = m_dialogs.question(
                m_window.get(), tr("Another phone (%1) asks to take over the remote. Let it?").arg(address),
                tr("Phone Remote"), DialogService::Icon::Question, false);
            if (m_server)
                m_server->acceptWaitingPhone(accept);
        },
        Qt::QueuedConnection);
}

void RemoteController::publishState()
{
    // Each publication builds a fresh state from the presentation, the shared state and
    // m_recorder.
    if (m_server)
        m_server->publishState(RemoteState::of(m_presentation, m_state, m_recorder));
}

void RemoteController::prepareNeighbours()
{
    if (!m_server || !m_paired)
        return;
    // A negative CurrentSlide is taken as slide 0. The coming slide is skipped when comingSlide
    // gives a negative index.
    pictureWanted(qMax(0, int(m_state.CurrentSlide)));
    const int coming = m_presentation.comingSlide();
    if (coming >= 0)
        pictureWanted(coming);
}

void RemoteController::pictureWanted(int slideIndex)
{
    if (!m_server)
        return;
    const QString name = m_state.SlideNames.value(slideIndex);
    // An index past the show, or one without a name, is answered with an empty picture rather than
    // nothing.
    if (slideIndex >= m_state.SlideCount || name.isEmpty())
        return m_server->publishPicture(slideIndex, {});
    QString path;
    // Text slides are drawn here. Movies show a fixed picture from the program folder, and picture
    // slides are found in the show folder through CaseBlindLookup.
    switch (SlideKindOf(name)) {
    case SlideKind::Text:
        return publishTextSlide(slideIndex, name);
    case SlideKind::Movie:
        path = ProgramFolder::path() + QStringLiteral("AviMovieFIle.bmp");
        break;
    case SlideKind::TargaPicture:
    case SlideKind::Picture:
        path = CaseBlindLookup::path(m_state.ShowDir, name);
        break;
    }
    // Targa slides ask for Targa decoding; the others are decoded by their file name.
    const DecodeKind kind = SlideKindOf(name) == SlideKind::TargaPicture ? DecodeKind::Targa : DecodeKind::AsNamed;
    // Decoded after the lecture's own pictures, never before them.
    m_decodes.insert(m_presentation.decoder().request({path, PhonePictureBounds, kind}, DecodeService::Urgency::Ahead),
                     slideIndex);
}

void RemoteController::takeDecoded(quint64 ticket, const DecodeKey &, const QImage &image)
{
    // A ticket not in m_decodes is not this controller's and is ignored.
    const auto found = m_decodes.constFind(ticket);
    if (found == m_decodes.cend())
        return;
    const int slideIndex = *found;
    // Erased before publishing, so each ticket is answered once.
    m_decodes.erase(found);
    publishEncoded(slideIndex, image);
}

// Drawn at the slide window's designed size (within the phone's bounds), as
// the presenter view shows it, so that the lettering is laid out as the
// audience sees it.
void RemoteController::publishTextSlide(int slideIndex, const QString &name)
{
    // Made on first use and kept for later text slides, sized from the designed slide size in
    // twips.
    if (!m_textSlides)
        m_textSlides = std::make_unique<TextSlideStage>(
            Twips::toPixels(SlideArea::DesignedWidthTwips, SlideArea::DesignedHeightTwips));
    publishEncoded(slideIndex, m_textSlides->draw(name, m_state.ShowDir));
}

void RemoteController::publishEncoded(int slideIndex, const QImage &image)
{
    // Encoded off the user-interface thread, so the lecture's own slide
    // changes never wait on a phone.
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    // finished fires on this object's thread. m_server is checked again because the remote may
    // have been turned off while encoding ran.
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, slideIndex] {
        watcher->deleteLater();
        if (m_server)
            m_server->publishPicture(slideIndex, watcher->result());
    });
    // run takes the image by value, so the worker holds its own copy.
    watcher->setFuture(QtConcurrent::run(jpegOf, image));
}
