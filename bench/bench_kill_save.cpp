// Saves a show list and tidies the show folder in a child process, kills
// the child with SIGKILL at a random moment, and checks what the kill left:
// the show list is the old or the new list byte for byte, "show.bak" is a
// whole list, and every file of the show folder is still in it or in
// "Back" with its bytes unchanged.
//
// Usage: bench_kill_save [ROUNDS]   (1000 when not given)
// Last line: "kills: K lost: L torn: T"; the exit status is 1 when L or T
// is not 0, or when no kill landed before the child ended.

#include "show/foldertidy.h"
#include "show/showlist.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kListName = QStringLiteral("show.shw");
const QString kBackupName = QStringLiteral("show.bak");
constexpr int kMediaFiles = 24;

// A show folder as it stands before the save: an older list as the backup,
// the current list, and media files of which the new list keeps only some.
struct Show
{
    QString dir;
    QByteArray olderList;
    QByteArray oldList;
    QByteArray newList;
    QStringList newNames;
    QMap<QString, QByteArray> files;
};

QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.open(QIODevice::ReadOnly);
    return *exists ? file.readAll() : QByteArray();
}

// Old list: the even media files; new list: every third one. An attachment
// of a slide stays whatever the lists say.
Show makeShow(const QString &dir, QRandomGenerator &random)
{
    Show show;
    show.dir = dir + QLatin1Char('/');
    QStringList oldNames;
    for (int i = 0; i < kMediaFiles; ++i) {
        const QString name = QStringLiteral("slide %1.jpg").arg(i);
        show.files.insert(name, randomBytes(random, 1024 + int(random.bounded(32 * 1024))));
        if (i % 2 == 0)
            oldNames << name;
        if (i % 3 == 0)
            show.newNames << name;
    }
    show.files.insert(QStringLiteral("slide 0.jpg.1"), randomBytes(random, 2048));
    show.olderList = EncodeShowList(oldNames.mid(0, 3));
    show.oldList = EncodeShowList(oldNames);
    show.newList = EncodeShowList(show.newNames);
    for (auto file = show.files.cbegin(); file != show.files.cend(); ++file)
        writeFile(show.dir + file.key(), file.value());
    writeFile(show.dir + kBackupName, show.olderList);
    writeFile(show.dir + kListName, show.oldList);
    return show;
}

[[noreturn]] void saveAndTidy(const Show &show)
{
    const QString listPath = show.dir + kListName;
    const bool saved = WriteShowList(show.dir, listPath, show.newNames).saved;
    const bool tidied = saved && FolderTidy::tidy(show.dir, listPath).failed.isEmpty();
    _exit(tidied ? 0 : 2);
}

struct Tally
{
    int kills = 0;
    int finished = 0;
    int lost = 0;
    int torn = 0;
};

// Runs the save and tidy in a child; kills it after the delay unless it has
// ended. Returns true when the kill ended it.
pid_t startChild(const Show &show)
{
    const pid_t child = fork();
    if (child == 0)
        saveAndTidy(show);
    return child;
}

bool runAndKill(const Show &show, std::chrono::microseconds delay)
{
    const pid_t child = startChild(show);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool isOneOf(const QString &path, const QByteArray &first, const QByteArray &second)
{
    bool exists = false;
    const QByteArray bytes = readFile(path, &exists);
    return exists && (bytes == first || bytes == second);
}

void check(const Show &show, Tally &tally)
{
    if (!isOneOf(show.dir + kListName, show.oldList, show.newList)) {
        ++tally.torn;
        std::printf("torn show list in %s\n", qPrintable(show.dir));
    }
    if (!isOneOf(show.dir + kBackupName, show.olderList, show.oldList)) {
        ++tally.torn;
        std::printf("torn backup in %s\n", qPrintable(show.dir));
    }
    const QString back = show.dir + FolderTidy::backFolderName() + QLatin1Char('/');
    for (auto file = show.files.cbegin(); file != show.files.cend(); ++file) {
        if (!isOneOf(show.dir + file.key(), file.value(), file.value())
            && !isOneOf(back + file.key(), file.value(), file.value())) {
            ++tally.lost;
            std::printf("lost %s in %s\n", qPrintable(file.key()), qPrintable(show.dir));
        }
    }
}

// How long a whole save and tidy takes, so that the kills land across it.
std::chrono::microseconds wholeRunTime(QRandomGenerator &random)
{
    constexpr int kRuns = 5;
    qint64 nanoseconds = 0;
    for (int i = 0; i < kRuns; ++i) {
        QTemporaryDir dir;
        const Show show = makeShow(dir.path(), random);
        QElapsedTimer run;
        run.start();
        waitpid(startChild(show), nullptr, 0);
        nanoseconds += run.nsecsElapsed();
    }
    return std::chrono::microseconds(nanoseconds / 1000 / kRuns);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: %s [ROUNDS]\n", argv[0]);
        return 2;
    }
    QRandomGenerator random(QRandomGenerator::global()->generate());
    const auto whole = wholeRunTime(random);
    std::printf("a whole save and tidy: %lld us\n", static_cast<long long>(whole.count()));
    Tally tally;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        if (!dir.isValid()) {
            std::fprintf(stderr, "no scratch folder: %s\n", qPrintable(dir.errorString()));
            return 2;
        }
        const Show show = makeShow(dir.path(), random);
        const auto delay = std::chrono::microseconds(random.bounded(qint64(whole.count()) + 1));
        if (runAndKill(show, delay))
            ++tally.kills;
        else
            ++tally.finished;
        check(show, tally);
    }
    std::printf("rounds: %d finished before the kill: %d\n", rounds, tally.finished);
    std::printf("kills: %d lost: %d torn: %d\n", tally.kills, tally.lost, tally.torn);
    return tally.kills > 0 && tally.lost == 0 && tally.torn == 0 ? 0 : 1;
}
