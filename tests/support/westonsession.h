#pragma once

#include <QApplication>
#include <QString>
#include <QTest>

#include <cstdio>
#include <sys/types.h>

// A weston compositor of its own for a suite or a benchmark: started before
// the application, which then runs on Qt's Wayland platform connected to it,
// and ended with the session. It tells when it is ready through the
// service manager's notification socket, so nothing waits on a guess.
class WestonSession
{
public:
    enum class Outputs {
        // One output of 1280 x 720 on weston's headless backend.
        OneHeadless,
        // Two outputs of 1280 x 720 side by side, each a window on the X
        // server in DISPLAY.
        TwoOnX,
    };

    // What CTest is told a suite returns when it cannot run here.
    static constexpr int SkipCode = 77;

    WestonSession() = default;
    WestonSession(const WestonSession &) = delete;
    WestonSession &operator=(const WestonSession &) = delete;
    ~WestonSession();

    // Starts weston and points Qt's Wayland platform at it; false, with the
    // reason, when weston, Qt's Wayland platform or an X server for two
    // outputs is missing, or weston does not come up.
    bool start(Outputs outputs, QString *reason);

    // A suite's main on its own compositor; the skip code, with the reason
    // printed, where it cannot run.
    template<typename Suite>
    static int runSuite(int argc, char *argv[], Outputs outputs)
    {
        WestonSession weston;
        QString reason;
        if (!weston.start(outputs, &reason)) {
            std::fprintf(stderr, "SKIP: %s\n", qPrintable(reason));
            return SkipCode;
        }
        QApplication app(argc, argv);
        Suite suite;
        return QTest::qExec(&suite, argc, argv);
    }

private:
    bool waitUntilReady(int notifySocket);

    pid_t m_pid = -1;
    QString m_scratch;
};
