#pragma once

#include <functional>

// Runs a piece of a test as an ordinary user, so that a read-only folder
// really is read-only: as root, permissions are not enforced. When the test
// already runs unprivileged the function simply runs; as root it runs in a
// forked child that has given up root first. Returns the function's result
// (0 to 255), or -1 when the child could not be started.
class UnprivilegedRun
{
public:
    static int run(const std::function<int()> &work);
};
