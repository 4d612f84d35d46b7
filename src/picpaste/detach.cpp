/*
 * Detaches the process from its caller by forking twice.
 */
#include "picpaste/detach.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void silenceStandardStreams()
{
    const int null = ::open("/dev/null", O_RDWR);
    // Without /dev/null the standard streams are left as they are.
    if (null < 0)
        return;
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    // When the new descriptor is itself one of the three standard ones, it stays open as that
    // stream.
    if (null > STDERR_FILENO)
        ::close(null);
}

} // namespace

bool Detach::intoBackground()
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child > 0) {
        // The intermediate child ends at once; reap it so no zombie stays.
        int status = 0;
        ::waitpid(child, &status, 0);
        return false;
    }
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild != 0)
        ::_exit(0);
    silenceStandardStreams();
    return true;
}
