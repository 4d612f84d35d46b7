#include "remote/remotehttpserver.h"

// What the program looks up when it loads the remote's library.
extern "C" Q_DECL_EXPORT RemoteServer *voskhornRemoteServer()
{
    return new RemoteHttpServer;
}
