#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// What the phone asked for, checked: the server hands on only these.
struct RemoteCommand
{
    enum class Kind { Next, Back, Black, White, GoTo };
    Kind kind = Kind::Next;
    // GoTo: the slide, counted from 1.
    int slide = 0;
};

// What the server needs of the lecture it serves; called on the thread the
// server lives on, the user-interface thread.
class RemoteListener
{
public:
    virtual ~RemoteListener() = default;
    virtual void commandReceived(const RemoteCommand &command) = 0;
    // The paired phone wants the picture of the slide (from 0); the answer
    // comes back through RemoteServer::publishPicture.
    virtual void pictureWanted(int slideIndex) = 0;
    // A phone traded its pairing code for a session.
    virtual void phonePaired() = 0;
    // A second phone brought a valid pairing code while one is paired; it
    // waits until acceptWaitingPhone.
    virtual void phoneWaiting(const QString &address) = 0;
};

// The phone remote's web server: the page, the slide pictures, the state
// pushed over a WebSocket. It lives in a library of its own that is loaded
// when the lecturer first turns the remote on, so the network and QR code
// libraries never load with the program. Every request needs the session
// of the one paired phone.
class RemoteServer
{
public:
    virtual ~RemoteServer() = default;

    // The addresses worth offering, the one to choose first (a local
    // network's, else the loop-back address).
    virtual QStringList candidateAddresses() const = 0;
    // Listens on the address on a free port; false with errorString() when
    // it cannot.
    virtual bool listen(const QString &address, RemoteListener &listener) = 0;
    virtual QString errorString() const = 0;
    // A fresh one-time pairing link, valid for five minutes or its first
    // use; the link before it no longer pairs.
    virtual QString newPairingLink() = 0;
    // The QR code of a text, black on white, one pixel a module with a
    // quiet zone; null when it cannot be encoded.
    virtual QImage qrCode(const QString &text) const = 0;
    // The lecture's state as JSON, pushed to the phone at once and served
    // to a page that asks.
    virtual void publishState(const QByteArray &json) = 0;
    // The answer to pictureWanted: JPEG bytes, empty when the slide has no
    // picture for the phone.
    virtual void publishPicture(int slideIndex, const QByteArray &jpeg) = 0;
    // Drops every picture kept, as after the show's slides changed.
    virtual void forgetPictures() = 0;
    // The phone waiting takes over from the one paired (true) or is
    // refused.
    virtual void acceptWaitingPhone(bool accept) = 0;
    // Ends every session; the phones must pair again.
    virtual void disconnectAll() = 0;
    // The port listened on, 0 when not listening.
    virtual quint16 port() const = 0;
};

// The name of the function the server library exports; it makes a server.
using RemoteServerEntry = RemoteServer *(*)();
inline constexpr char RemoteServerEntryName[] = "voskhornRemoteServer";
