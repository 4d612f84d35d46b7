#include "platform/memorypolicy.h"

#include <QTest>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

// Once a large picture has been freed, the next picture-sized blocks must
// still get mappings of their own, which go back to the system when freed,
// on the user-interface thread as on a worker; small blocks stay in the heap.
class TestMemoryPolicy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureSizedBlocksGetMappingsOfTheirOwn_data();
    void pictureSizedBlocksGetMappingsOfTheirOwn();
};

namespace {

// Whether a block of `bytes`, asked for after a larger block was freed, has
// a mapping of its own. The blocks are written to, so they really are made.
bool ownMappingAfterLargerFree(std::size_t freedBytes, std::size_t bytes)
{
    void *volatile larger = std::malloc(freedBytes);
    std::memset(larger, 1, freedBytes);
    std::free(larger);
    const std::size_t mappingsBefore = mallinfo2().hblks;
    void *volatile block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    const bool own = mallinfo2().hblks == mappingsBefore + 1;
    std::free(block);
    return own;
}

} // namespace

void TestMemoryPolicy::initTestCase()
{
    QVERIFY(MemoryPolicy::returnLargeBlocks());
}

void TestMemoryPolicy::pictureSizedBlocksGetMappingsOfTheirOwn_data()
{
    QTest::addColumn<std::size_t>("freedBytes");
    QTest::addColumn<std::size_t>("bytes");
    QTest::addColumn<bool>("onWorker");
    QTest::addColumn<bool>("ownMapping");
    constexpr std::size_t fullPhoto = 1600 * 1200 * 4;
    constexpr std::size_t pane = MemoryPolicy::kOwnMappingBytes;
    QTest::newRow("pane picture after a full photo") << fullPhoto << 2 * pane << false << true;
    QTest::newRow("pane picture after a full photo, on a worker") << fullPhoto << 2 * pane << true << true;
    QTest::newRow("the smallest own mapping") << fullPhoto << pane << true << true;
    QTest::newRow("a small block stays in the heap") << fullPhoto << std::size_t(64 * 1024) << true << false;
}

void TestMemoryPolicy::pictureSizedBlocksGetMappingsOfTheirOwn()
{
    QFETCH(std::size_t, freedBytes);
    QFETCH(std::size_t, bytes);
    QFETCH(bool, onWorker);
    QFETCH(bool, ownMapping);
    bool own = false;
    if (onWorker) {
        std::unique_ptr<QThread> worker(QThread::create([&] { own = ownMappingAfterLargerFree(freedBytes, bytes); }));
        worker->start();
        QVERIFY(worker->wait(10000));
    } else {
        own = ownMappingAfterLargerFree(freedBytes, bytes);
    }
    QCOMPARE(own, ownMapping);
}

QTEST_GUILESS_MAIN(TestMemoryPolicy)
#include "tst_memorypolicy.moc"
