#pragma once

// Lets a command return at once while its work goes on: the caller's
// process ends, and a grandchild in a session of its own, with its standard
// streams on /dev/null, carries on. Call it before creating any Qt
// application object.
class Detach
{
public:
    // True in the detached process, which continues; false in a process
    // that should end now (the original one, or when detaching failed).
    static bool intoBackground();
};
