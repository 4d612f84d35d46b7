#pragma once

#include <QString>

#include <memory>

class RemoteServer;

// Loads the remote's server library, with the network and QR code
// libraries it brings, the first time the lecturer turns the remote on.
class RemoteServerLibrary
{
public:
    // A new server, or none with the reason in problem.
    static std::unique_ptr<RemoteServer> make(QString *problem);
};
