#pragma once

#include "remote/remoteserver.h"

#include <QString>

#include <optional>

// Reads a message the phone sent over its WebSocket, a small JSON object
// such as {"command":"goto","slide":3}, into the command it asks for.
class PhoneCommand
{
public:
    // None for anything but a known command with what it needs: a slide
    // for "goto" that is a whole number from 1 to 100000.
    static std::optional<RemoteCommand> read(const QString &message);
};
