/*
 * Picks and orders the IPv4 addresses a phone could use to reach this machine. ofThisMachine
 * gathers the addresses of interfaces that are up and running and hands them to ranked. ranked
 * drops non-IPv4, unranked and duplicate addresses, then sorts by Rank while keeping interface
 * order within a rank. When no private or link-local address remains, the loop-back address is
 * added if missing and moved ahead of any public ones.
 */
#include "remote/localaddresses.h"

#include <QNetworkInterface>

#include <algorithm>

namespace {

// Declaration order is the sort order: a lower value is offered first.
enum Rank { PrivateNetwork, LinkLocal, Public, Loopback, Unwanted };

Rank rankOf(const QHostAddress &address)
{
    // Phones reach a laptop by its IPv4 address on hall networks and
    // hotspots; IPv6 addresses change and would not fit a short QR code.
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return Unwanted;
    if (address.isLoopback())
        return Loopback;
    if (LocalAddresses::isPrivate(address))
        return PrivateNetwork;
    if (address.isLinkLocal())
        return LinkLocal;
    if (address.isGlobal())
        return Public;
    return Unwanted;
}

} // namespace

bool LocalAddresses::isPrivate(const QHostAddress &address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
        || address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
        || address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

QList<QHostAddress> LocalAddresses::ranked(const QList<QHostAddress> &addresses)
{
    QList<QHostAddress> kept;
    for (const QHostAddress &address : addresses) {
        if (rankOf(address) != Unwanted && !kept.contains(address))
            kept.append(address);
    }
    // stable_sort keeps interface order among addresses of equal rank.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const QHostAddress &a, const QHostAddress &b) { return rankOf(a) < rankOf(b); });
    const bool reachable = std::any_of(kept.cbegin(), kept.cend(), [](const QHostAddress &address) {
        return rankOf(address) == PrivateNetwork || rankOf(address) == LinkLocal;
    });
    // Example: a list holding only a public address ends as the loop-back address followed by that
    // public one.
    if (!reachable && !kept.contains(QHostAddress(QHostAddress::LocalHost)))
        kept.append(QHostAddress(QHostAddress::LocalHost));
    // A public address alone is offered only after the loop-back one, so
    // it is never taken without the lecturer choosing it.
    if (!reachable) {
        // The comparator puts loop-back before anything else, and the stable sort keeps the rest
        // in rank order.
        std::stable_sort(kept.begin(), kept.end(), [](const QHostAddress &a, const QHostAddress &b) {
            return a.isLoopback() && !b.isLoopback();
        });
    }
    return kept;
}

QList<QHostAddress> LocalAddresses::ofThisMachine()
{
    QList<QHostAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        // Interfaces that are up but not running, such as one without a link, are skipped.
        if (!interface.flags().testFlag(QNetworkInterface::IsUp)
            || !interface.flags().testFlag(QNetworkInterface::IsRunning))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries)
            addresses.append(entry.ip());
    }
    return ranked(addresses);
}
