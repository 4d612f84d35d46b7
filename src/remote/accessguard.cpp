/*
 * Keeps one pairing code and one session at a time, both random hex codes, and a table of failures
 * by address, all timed by the clock it is given. pair trades a valid pairing code for a session,
 * or parks the phone as waiting when a session is already held. admits checks each request's
 * session. Every wrong code counts against its address through countFailure.
 */
#include "remote/accessguard.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <array>

namespace {

qint64 monotonicMs()
{
    // The timer starts at the first call, so times count from then and never go back.
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer.elapsed();
}

// Bounds the table of failing addresses a flood of addresses could grow.
constexpr qsizetype MaxTrackedAddresses = 4096;

} // namespace

AccessGuard::AccessGuard(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(monotonicMs))
{
}

QByteArray AccessGuard::randomCode()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // Four 32-bit words are 16 bytes, which toHex turns into 32 hexadecimal digits.
    return QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)).toHex();
}

QByteArray AccessGuard::newPairingCode()
{
    m_pairingCode = randomCode();
    m_pairingExpires = m_clock() + PairingLifetimeMs;
    return m_pairingCode;
}

AccessGuard::PairingAnswer AccessGuard::pair(const QString &address, QByteArrayView code)
{
    // With no pairing code, or with one more than five minutes old, every attempt fails and counts
    // against the address.
    const bool valid = !m_pairingCode.isEmpty() && m_clock() < m_pairingExpires && sameCode(code, m_pairingCode);
    if (!valid) {
        countFailure(address);
        return {};
    }
    // Used once, whatever follows.
    m_pairingCode.clear();
    // The pairing code is spent, but no session is made until acceptWaiting; the paired phone
    // keeps its session until then.
    if (hasSession()) {
        m_waitingAddress = address;
        return {Pairing::Waiting, {}};
    }
    m_session = randomCode();
    return {Pairing::Paired, m_session};
}

QByteArray AccessGuard::acceptWaiting()
{
    if (!hasWaiting())
        return {};
    m_waitingAddress.clear();
    // The new session replaces the old one, so the first phone's requests stop being admitted.
    m_session = randomCode();
    return m_session;
}

void AccessGuard::refuseWaiting()
{
    m_waitingAddress.clear();
}

bool AccessGuard::admits(const QString &address, QByteArrayView session)
{
    // An empty session admits nobody, not even a request with an empty code.
    if (!m_session.isEmpty() && sameCode(session, m_session))
        return true;
    countFailure(address);
    return false;
}

bool AccessGuard::isBlocked(const QString &address)
{
    const auto found = m_failures.constFind(address);
    // An address that never failed has no entry and is not blocked.
    return found != m_failures.cend() && found->blockedUntil > m_clock();
}

void AccessGuard::disconnectAll()
{
    m_session.clear();
    m_waitingAddress.clear();
}

bool AccessGuard::sameCode(QByteArrayView a, QByteArrayView b)
{
    // Every byte of the longer one is looked at, whatever differs first.
    const qsizetype length = std::max(a.size(), b.size());
    // A difference in length alone makes the codes differ, and the shorter code is padded with
    // zeros.
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned char left = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char right = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        difference |= unsigned(left ^ right);
    }
    // The length check means two empty codes are not the same.
    return difference == 0 && length > 0;
}

void AccessGuard::countFailure(const QString &address)
{
    const qint64 now = m_clock();
    // The table is pruned only when a new address arrives and the table is full.
    if (!m_failures.contains(address) && m_failures.size() >= MaxTrackedAddresses) {
        // Forget those whose minute is over; failures below the limit go
        // too, which only makes a flood of addresses blocked later.
        m_failures.removeIf([now](const auto &entry) { return entry.value().blockedUntil <= now; });
    }
    Failures &failures = m_failures[address];
    // Once a block is over, the count starts again from nothing.
    if (failures.blockedUntil != 0 && failures.blockedUntil <= now)
        failures = Failures();
    // Failures 1 to 9 do nothing, and the tenth blocks for 60 s. Failures during the block still
    // raise the count but do not extend the block. The first failure after it resets the count,
    // then makes it 1.
    if (++failures.count >= FailuresBeforeBlock && failures.blockedUntil <= now)
        failures.blockedUntil = now + BlockMs;
}
