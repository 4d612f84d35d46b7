// How long the built program takes from its start to its main window on the
// sample show, and how much memory it holds once it sits idle there.
//
// Runs on the current display (DISPLAY must be set; an Xvfb of its own is
// the quiet choice). Each run starts Voskhorn on the sample show with a
// fresh process, waits for the line it prints when asked (through
// VOSKHORN_ANNOUNCE_MAIN_WINDOW) once the main window first reached the
// screen, then waits until the program uses no more processor time and reads
// its resident memory, threads and shared libraries from /proc. A first run
// that is not counted writes the home-directory file and fills the page
// cache. The configuration goes to a scratch folder.
//
// The floor, measured the same way in the same run, is a bare Qt Widgets
// program (this one, started with --floor) showing an empty window: what
// any program of this kind pays on this machine at this moment.
//
//   bench_startup [runs]      (ten by default)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int DefaultRuns = 10;
constexpr int StartTimeoutMs = 30000;
// The program counts as idle once its processor time stands still for this
// many polls in a row.
constexpr int PollMs = 100;
constexpr int StillPolls = 3;
constexpr int SettleTimeoutMs = 10000;

struct Run {
    double startMs = 0;
    // Processor time (user and system) the program had used by then: what
    // a busy machine changes least.
    double processorMs = 0;
    double rssMb = 0;
    int threads = 0;
    int libraries = 0;
};

QByteArray procFile(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A value of /proc/PID/status, in its own unit (kB for memory).
long statusField(qint64 pid, const QByteArray &field)
{
    const QList<QByteArray> lines = procFile(pid, "status").split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// User plus system time so far, in clock ticks.
long processorTicks(qint64 pid)
{
    const QByteArray stat = procFile(pid, "stat");
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong();
}

int sharedLibraries(qint64 pid)
{
    QSet<QByteArray> libraries;
    const QList<QByteArray> lines = procFile(pid, "maps").split('\n');
    for (const QByteArray &line : lines) {
        const int path = line.indexOf('/');
        if (path >= 0 && line.indexOf(".so", path) >= 0)
            libraries.insert(line.mid(path));
    }
    return int(libraries.size());
}

void waitUntilIdle(qint64 pid)
{
    QElapsedTimer waited;
    waited.start();
    long last = processorTicks(pid);
    int still = 0;
    while (still < StillPolls && waited.elapsed() < SettleTimeoutMs) {
        QThread::msleep(PollMs);
        const long now = processorTicks(pid);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

bool waitForShown(QProcess &process)
{
    QElapsedTimer waited;
    waited.start();
    while (!process.canReadLine()) {
        const int left = StartTimeoutMs - int(waited.elapsed());
        if (left <= 0 || !process.waitForReadyRead(left))
            return false;
    }
    return process.readLine().trimmed() == "main window shown";
}

std::optional<Run> startOnce(const QString &program, const QStringList &arguments,
                             const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    const bool shown = process.waitForStarted() && waitForShown(process);
    Run run;
    run.startMs = clock.nsecsElapsed() / 1e6;
    if (shown) {
        const qint64 pid = process.processId();
        run.processorMs = processorTicks(pid) * 1000.0 / sysconf(_SC_CLK_TCK);
        waitUntilIdle(pid);
        run.rssMb = statusField(pid, "VmRSS") / 1024.0;
        run.threads = int(statusField(pid, "Threads"));
        run.libraries = sharedLibraries(pid);
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    if (!shown)
        return std::nullopt;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The floor: an empty window, announced once it is first painted.
int showEmptyWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(466, 313);
    window.show();
    QTimer::singleShot(0, [] {
        std::puts("main window shown");
        std::fflush(stdout);
    });
    return QApplication::exec();
}

// The runs of one program; empty when one of them never showed its window.
std::vector<Run> measure(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                         int runs, const char *label)
{
    // Not counted: writes the home-directory file, fills the page cache.
    if (!startOnce(program, arguments, environment))
        return {};
    std::vector<Run> measured;
    for (int i = 0; i < runs; ++i) {
        const std::optional<Run> run = startOnce(program, arguments, environment);
        if (!run)
            return {};
        std::printf("%s run %2d: %6.1f ms processor: %4.0f ms rss: %5.1f MB threads: %d shared libraries: %d\n",
                    label, i + 1, run->startMs, run->processorMs, run->rssMb, run->threads, run->libraries);
        measured.push_back(*run);
    }
    return measured;
}

std::vector<double> field(const std::vector<Run> &runs, double Run::*member)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(run.*member);
    return values;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--floor")
        return showEmptyWindow(argc, argv);
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : DefaultRuns;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_startup needs a display (DISPLAY), e.g. a private Xvfb\n");
        return 1;
    }
    const QString show = QStringLiteral(SAMPLE_SHOW);
    if (!QFile::exists(show)) {
        std::fprintf(stderr, "no sample show at %s\n", qPrintable(show));
        return 1;
    }
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("VOSKHORN_ANNOUNCE_MAIN_WINDOW"), QStringLiteral("1"));

    const std::vector<Run> floor =
        measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--floor")}, environment, runs, "floor");
    const std::vector<Run> voskhorn = measure(QStringLiteral(VOSKHORN_PROGRAM), {show}, environment, runs, "Voskhorn");
    if (floor.empty() || voskhorn.empty()) {
        std::fprintf(stderr, "a program did not report its window\n");
        return 1;
    }
    const std::vector<double> times = field(voskhorn, &Run::startMs);
    const double floorMs = median(field(floor, &Run::startMs));
    std::printf("floor (empty Qt window) p50: %.0f ms processor: %.0f ms rss: %.1f MB\n", floorMs,
                median(field(floor, &Run::processorMs)), median(field(floor, &Run::rssMb)));
    std::printf("Voskhorn min: %.0f ms max: %.0f ms, %.2f x floor; processor p50: %.0f ms\n",
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                median(times) / floorMs, median(field(voskhorn, &Run::processorMs)));
    std::printf("start to main window p50: %.0f ms rss: %.1f MB\n", median(times), median(field(voskhorn, &Run::rssMb)));
    return 0;
}
