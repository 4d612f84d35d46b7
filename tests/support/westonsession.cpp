/*
 * Runs a weston compositor of its own for the test run and points Qt at it through environment
 * variables. start() checks for weston, Qt's Wayland plugin and, for two outputs, an X display. It
 * then makes a scratch folder for the notification socket and the log, forks and execs weston, and
 * waits for READY=1 before setting WAYLAND_DISPLAY and QT_QPA_PLATFORM. start() must therefore run
 * before the QApplication is built. The destructor signals and reaps the child and removes the
 * scratch folder.
 */
#include "support/westonsession.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ReadyTimeoutMs = 15000;

QStringList backendArguments(WestonSession::Outputs outputs)
{
    // Both backends get the same 1280 x 720 size and pixman rendering; only the backend and the
    // output count differ.
    const QStringList common{QStringLiteral("--width=1280"), QStringLiteral("--height=720"),
                             QStringLiteral("--use-pixman")};
    if (outputs == WestonSession::Outputs::OneHeadless)
        return QStringList{QStringLiteral("--backend=headless-backend.so")} + common;
    return QStringList{QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--output-count=2")} + common;
}

// A datagram socket at the path, for weston's readiness message; -1 when
// it cannot be made.
int notificationSocket(const QByteArray &path)
{
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room in sun_path for a terminating null, which the zeroed address
    // supplies.
    if (socket < 0 || size_t(path.size()) >= sizeof address.sun_path)
        return -1;
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// The runtime folder Wayland sockets live in: the session's, else one of
// the session's own.
QString runtimeFolder(const QString &scratch)
{
    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The session's folder is used only when it is set and exists; otherwise a folder only its
    // owner may use is made in the scratch folder.
    if (!given.isEmpty() && QFileInfo(given).isDir())
        return given;
    const QString own = scratch + QStringLiteral("/runtime");
    QDir().mkpath(own);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

} // namespace

WestonSession::~WestonSession()
{
    // m_pid stays -1 when no weston was forked, so only a started child is signalled and reaped.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (!m_scratch.isEmpty())
        QDir(m_scratch).removeRecursively();
}

bool WestonSession::start(Outputs outputs, QString *reason)
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        *reason = QStringLiteral("weston is not installed (scripts/bootstrap.sh installs it)");
        return false;
    }
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                           + QStringLiteral("/platforms/libqwayland-generic.so");
    if (!QFileInfo::exists(plugin)) {
        *reason = QStringLiteral("Qt's Wayland platform (qt6-wayland) is not installed");
        return false;
    }
    if (outputs == Outputs::TwoOnX && qEnvironmentVariableIsEmpty("DISPLAY")) {
        *reason = QStringLiteral("two outputs need an X server for weston's windows (DISPLAY is not set)");
        return false;
    }
    // mkdtemp fills in the Xs in place, so the template has to be a writable array.
    char scratch[] = "/tmp/voskhorn-weston-XXXXXX";
    if (!::mkdtemp(scratch)) {
        *reason = QStringLiteral("no scratch folder for weston");
        return false;
    }
    m_scratch = QString::fromLocal8Bit(scratch);
    const QByteArray notifyPath = QFile::encodeName(m_scratch + QStringLiteral("/notify"));
    const int notify = notificationSocket(notifyPath);
    const QString runtime = runtimeFolder(m_scratch);
    // The process id in the socket name keeps suites that run at once on separate compositors.
    const QString socketName = QStringLiteral("voskhorn-test-%1").arg(::getpid());
    QStringList arguments = backendArguments(outputs);
    arguments << QStringLiteral("--socket=") + socketName << QStringLiteral("--no-config")
              << QStringLiteral("--idle-time=0") << QStringLiteral("--modules=systemd-notify.so")
              << QStringLiteral("--log=") + m_scratch + QStringLiteral("/weston.log");

    QList<QByteArray> argumentBytes{QFile::encodeName(weston)};
    for (const QString &argument : std::as_const(arguments))
        argumentBytes << argument.toLocal8Bit();
    // argv points into argumentBytes, which stays alive across the fork and the exec.
    std::vector<char *> argv;
    for (QByteArray &argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Set before the fork so the child inherits them; NOTIFY_SOCKET is removed right after, so the
    // application started later does not see it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("NOTIFY_SOCKET", notifyPath);
    m_pid = ::fork();
    if (m_pid == 0) {
        // Weston goes with the suite, also when the suite dies.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::execv(argv.front(), argv.data());
        ::_exit(127);
    }
    qunsetenv("NOTIFY_SOCKET");
    // The wait is skipped when the socket or the fork failed; a child whose exec fails exits with
    // 127, sends nothing and leaves the wait to time out.
    const bool ready = notify >= 0 && m_pid > 0 && waitUntilReady(notify);
    if (notify >= 0)
        ::close(notify);
    if (!ready) {
        QFile log(m_scratch + QStringLiteral("/weston.log"));
        log.open(QIODevice::ReadOnly);
        *reason = QStringLiteral("weston did not start; the end of its log:\n")
                  + QString::fromLocal8Bit(log.readAll().right(2000));
        return false;
    }
    qputenv("WAYLAND_DISPLAY", socketName.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    return true;
}

bool WestonSession::waitUntilReady(int notifySocket)
{
    pollfd waiting{notifySocket, POLLIN, 0};
    // Each poll waits up to 15 seconds for another datagram; a message without READY=1 restarts
    // the wait, so the total can run longer.
    while (::poll(&waiting, 1, ReadyTimeoutMs) == 1) {
        char message[256] = {};
        const ssize_t got = ::recv(notifySocket, message, sizeof message - 1, 0);
        if (got > 0 && QByteArray(message, int(got)).contains("READY=1"))
            return true;
    }
    return false;
}
