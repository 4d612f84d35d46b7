#pragma once

// Ends the program with the given exit code once its own objects are gone,
// skipping the teardown of libraries' static objects.
//
// Qt's sound server connection is one of them: it is closed there without the
// lock its event thread holds while it handles the server's messages, so a
// message still on its way (the reply to a sound that just stopped) crashes
// that thread at exit. Everything the program writes is closed by the time it
// gets here; standard output and error are flushed first.
[[noreturn]] void endProcess(int exitCode);
