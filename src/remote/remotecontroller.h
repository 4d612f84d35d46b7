#pragma once

#include "remote/remoteserver.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QScreen>

#include <functional>
#include <memory>

class DialogService;
class LectureRecorder;
class PairingWindow;
class Presentation;
class SharedState;
class TextSlideStage;
struct DecodeKey;

// The phone remote of one presentation. It is off until the lecturer turns
// it on; then it starts the server on a local network address, shows the
// pairing code, carries out the paired phone's commands on the
// presentation and pushes the lecture's state to the phone after every
// change, whoever made it. It stops with the presentation.
class RemoteController : public QObject, private RemoteListener
{
    Q_OBJECT

public:
    using ServerMaker = std::function<std::unique_ptr<RemoteServer>(QString *problem)>;

    // makeServer: the server library's by default.
    RemoteController(Presentation &presentation, const SharedState &state, DialogService &dialogs,
                     ServerMaker makeServer = {}, QObject *parent = nullptr);
    ~RemoteController() override;

    // The pace shown on the phone; none: no pace.
    void setRecorder(const LectureRecorder *recorder) { m_recorder = recorder; }
    // Where the pairing code shows: the presenter view's screen, else the
    // slides'.
    void setPairingScreen(QScreen *screen) { m_pairingScreen = screen; }

    // Off: turns the remote on and shows a code. Showing the code: puts it
    // away. On without the code: shows a fresh one.
    void toggle();
    void turnOff();
    // Ends the phones' sessions; the remote stays on.
    void disconnectPhones();
    bool isOn() const { return m_server != nullptr; }
    // The link the code on screen holds; empty when none is shown.
    QString pairingLink() const { return m_pairingLink; }
    PairingWindow *pairingWindow() const;

signals:
    void turnedOff();

private:
    void commandReceived(const RemoteCommand &command) override;
    void pictureWanted(int slideIndex) override;
    void phonePaired() override;
    void phoneWaiting(const QString &address) override;

    bool turnOn();
    bool listenOn(const QString &address);
    void showCode();
    void publishState();
    void takeDecoded(quint64 ticket, const DecodeKey &key, const QImage &image);
    void publishTextSlide(int slideIndex, const QString &name);
    void publishEncoded(int slideIndex, const QImage &image);
    void prepareNeighbours();

    Presentation &m_presentation;
    const SharedState &m_state;
    DialogService &m_dialogs;
    ServerMaker m_makeServer;
    std::unique_ptr<RemoteServer> m_server;
    std::unique_ptr<PairingWindow> m_window;
    const LectureRecorder *m_recorder = nullptr;
    QPointer<QScreen> m_pairingScreen;
    QString m_address;
    QString m_pairingLink;
    bool m_paired = false;
    // Decodes asked for the phone, by ticket: the slide each is for.
    QHash<quint64, int> m_decodes;
    // Made at the first text slide the phone shows.
    std::unique_ptr<TextSlideStage> m_textSlides;
};
