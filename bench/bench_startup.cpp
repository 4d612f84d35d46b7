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
//   bench_startup [runs]      (ten by default)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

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

bool waitForShown(QProcess &program)
{
    QElapsedTimer waited;
    waited.start();
    while (!program.canReadLine()) {
        const int left = StartTimeoutMs - int(waited.elapsed());
        if (left <= 0 || !program.waitForReadyRead(left))
            return false;
    }
    return program.readLine().trimmed() == "main window shown";
}

std::optional<Run> startOnce(const QString &show, const QProcessEnvironment &environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(VOSKHORN_PROGRAM), {show});
    const bool shown = program.waitForStarted() && waitForShown(program);
    Run run;
    run.startMs = clock.nsecsElapsed() / 1e6;
    if (shown) {
        const qint64 pid = program.processId();
        waitUntilIdle(pid);
        run.rssMb = statusField(pid, "VmRSS") / 1024.0;
        run.threads = int(statusField(pid, "Threads"));
        run.libraries = sharedLibraries(pid);
    }
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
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

} // namespace

int main(int argc, char *argv[])
{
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

    if (!startOnce(show, environment)) {
        std::fprintf(stderr, "Voskhorn did not report its main window\n");
        return 1;
    }
    std::vector<double> times;
    std::vector<double> memory;
    for (int i = 0; i < runs; ++i) {
        const std::optional<Run> run = startOnce(show, environment);
        if (!run) {
            std::fprintf(stderr, "Voskhorn did not report its main window\n");
            return 1;
        }
        std::printf("run %2d: %6.1f ms rss: %5.1f MB threads: %d shared libraries: %d\n", i + 1, run->startMs,
                    run->rssMb, run->threads, run->libraries);
        times.push_back(run->startMs);
        memory.push_back(run->rssMb);
    }
    std::printf("start to main window min: %.1f ms max: %.1f ms\n", *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
    std::printf("start to main window p50: %.0f ms rss: %.1f MB\n", median(times), median(memory));
    return 0;
}
