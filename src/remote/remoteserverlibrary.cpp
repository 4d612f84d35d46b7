#include "remote/remoteserverlibrary.h"

#include "remote/remoteserver.h"

#include <QCoreApplication>
#include <QLibrary>

std::unique_ptr<RemoteServer> RemoteServerLibrary::make(QString *problem)
{
    // Beside the program as installed, at the same place relative to it in
    // the build tree; it stays loaded once loaded.
    QLibrary library(QCoreApplication::applicationDirPath()
                     + QStringLiteral("/" VOSKHORN_REMOTE_SERVER_FROM_EXECUTABLE));
    if (library.load()) {
        if (const auto entry = reinterpret_cast<RemoteServerEntry>(library.resolve(RemoteServerEntryName)))
            return std::unique_ptr<RemoteServer>(entry());
    }
    if (problem)
        *problem = library.errorString();
    return nullptr;
}
