/*
 * For a user other than root the work runs in place; as root it runs in a forked child that drops
 * to NobodyId, group then user, before calling it.
 */
#include "support/unprivilegedrun.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr uid_t NobodyId = 65534;
} // namespace

int UnprivilegedRun::run(const std::function<int()> &work)
{
    if (::geteuid() != 0)
        return work();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The group is set first, because once the user id is dropped setgid is no longer
        // permitted.
        if (::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)
            ::_exit(255);
        ::_exit(work() & 0xff);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
