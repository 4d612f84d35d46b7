#include "platform/memorypolicy.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <vector>

// Worker threads that allocate at the same time share the heaps the policy
// allows instead of taking one each; the memory the heaps keep free goes
// back to the system when asked.
class TestMemoryPolicy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void busyWorkersShareTheHeaps();
    void freeMemoryGoesBackSoon();
};

namespace {

// The heaps the allocator has made so far, as its own report lists them.
int heapCount()
{
    char *report = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&report, &size);
    if (!stream)
        return -1;
    malloc_info(0, stream);
    std::fclose(stream);
    const QByteArray text(report, qsizetype(size));
    std::free(report);
    return int(text.count("<heap nr="));
}

// The memory the process holds now, in megabytes.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

void TestMemoryPolicy::initTestCase()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The address sanitizer's allocator keeps heaps of its own.");
#endif
    QVERIFY(MemoryPolicy::shareWorkerHeaps());
}

// Eight workers each allocate a picture-sized block and hold it until all
// have theirs, as decoders and players do when a window opens; left to
// itself the allocator gives each its own heap.
void TestMemoryPolicy::busyWorkersShareTheHeaps()
{
    constexpr int workers = 8;
    std::barrier allHoldTheirBlocks(workers);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int n = 0; n < workers; ++n) {
        threads.emplace_back(QThread::create([&allHoldTheirBlocks] {
            constexpr std::size_t bytes = 1920 * 1080 * 4;
            void *volatile block = std::malloc(bytes);
            std::memset(block, 1, bytes);
            allHoldTheirBlocks.arrive_and_wait();
            std::free(block);
        }));
        threads.back()->start();
    }
    for (const auto &thread : threads)
        QVERIFY(thread->wait(10000));
    QVERIFY(heapCount() > 0);
    QVERIFY2(heapCount() <= MemoryPolicy::kHeaps, qPrintable(QString::number(heapCount())));
}

// Many small blocks freed below one still in use stay with the heap, as a
// closed window's pictures do below what the program goes on using.
void TestMemoryPolicy::freeMemoryGoesBackSoon()
{
    constexpr std::size_t blockBytes = 64 * 1024;
    constexpr int blocks = 1024;
    std::vector<void *> held;
    for (int n = 0; n <= blocks; ++n) {
        held.push_back(std::malloc(blockBytes));
        std::memset(held.back(), 1, blockBytes);
    }
    const double filled = residentMegabytes();
    for (int n = 0; n < blocks; ++n)
        std::free(held[std::size_t(n)]);
    QVERIFY2(residentMegabytes() > filled - 16, "the heap gave its memory back without being asked");

    MemoryPolicy::releaseFreeMemorySoon();
    QTRY_VERIFY2(residentMegabytes() < filled - 48, qPrintable(QString::number(residentMegabytes())));
    std::free(held.back());
}

QTEST_GUILESS_MAIN(TestMemoryPolicy)
#include "tst_memorypolicy.moc"
