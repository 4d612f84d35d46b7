#pragma once

#include <QHostAddress>
#include <QList>

// The addresses a phone on the same network can reach the laptop at. A
// private or link-local IPv4 address comes first: that is the network of
// a lecture hall or a hotspot. A public address is offered after them but
// never chosen alone, and the loop-back address is the last resort (it
// serves only the laptop itself).
class LocalAddresses
{
public:
    // The machine's addresses on interfaces that are up, best first.
    static QList<QHostAddress> ofThisMachine();
    // The addresses ranked, loop-back last (and only when there is no other
    // IPv4 address worth offering).
    static QList<QHostAddress> ranked(const QList<QHostAddress> &addresses);
    static bool isPrivate(const QHostAddress &address);
};
