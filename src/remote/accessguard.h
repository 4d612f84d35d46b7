#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

// Who may use the remote. The lecturer's screen shows a one-time pairing
// code (128 bits from the system's random source) that a phone trades for
// a session code of its own; every later request must carry that session.
// One phone holds the session at a time: a second one with a valid pairing
// code waits until the lecturer accepts it, and then replaces the first.
// An address that sends ten wrong or missing codes may try no more codes
// for a minute.
// Codes are compared in constant time and never leave this object except
// to the phone (and the pairing link on the lecturer's screen).
class AccessGuard
{
public:
    using Clock = std::function<qint64()>;

    static constexpr qint64 PairingLifetimeMs = 5 * 60 * 1000;
    static constexpr int FailuresBeforeBlock = 10;
    static constexpr qint64 BlockMs = 60 * 1000;

    enum class Pairing { Paired, Waiting, Refused };
    struct PairingAnswer
    {
        Pairing outcome = Pairing::Refused;
        // Paired: the phone's session code.
        QByteArray session;
    };

    // clock: milliseconds of a steady clock; the monotonic clock unless set.
    explicit AccessGuard(Clock clock = {});

    // A fresh pairing code as 32 hexadecimal digits; the one before it is
    // forgotten.
    QByteArray newPairingCode();
    // A phone at the address brings a pairing code. Waiting: another phone
    // is paired, and acceptWaiting decides; the answer then is the session.
    PairingAnswer pair(const QString &address, QByteArrayView code);
    // The phone waiting gets a session of its own in place of the one paired.
    QByteArray acceptWaiting();
    void refuseWaiting();
    bool hasWaiting() const { return !m_waitingAddress.isEmpty(); }
    QString waitingAddress() const { return m_waitingAddress; }

    // Whether the request's session code is the paired phone's; a wrong or
    // missing one counts against the address.
    bool admits(const QString &address, QByteArrayView session);
    bool isBlocked(const QString &address);
    bool hasSession() const { return !m_session.isEmpty(); }
    // Ends the session and any waiting phone.
    void disconnectAll();

    static bool sameCode(QByteArrayView a, QByteArrayView b);

private:
    void countFailure(const QString &address);
    static QByteArray randomCode();

    struct Failures
    {
        int count = 0;
        qint64 blockedUntil = 0;
    };

    Clock m_clock;
    QByteArray m_pairingCode;
    qint64 m_pairingExpires = 0;
    QByteArray m_session;
    QString m_waitingAddress;
    QHash<QString, Failures> m_failures;
};
