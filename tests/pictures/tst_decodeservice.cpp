/*
 * Tests DecodeService. A request returns a ticket at once, and a later decoded signal hands back
 * the ticket, key and image. The tests cover the byte-limited cache, dropping, waiting, and the
 * order in which default and Ahead requests reach the workers. Deliveries records every decoded
 * emission in order, so a test can ask whether and where a ticket or key arrived. GatedDecodes is
 * passed in through the constructor that takes a worker count and a decode function, so tests can
 * hold chosen decodes, count how many run at once and read the order of starts and ends. Such
 * tests must open the gate before the service is destroyed.
 */
#include "pictures/decodeservice.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(VOSKHORN_TEST_DATA_DIR "/pictures/") + name;
}

// A one-colour picture written to the folder; its path.
QString writePicture(const QTemporaryDir &folder, const QString &name, const QSize &size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(name);
    return image.save(path) ? path : QString();
}

QString writeLargePhoto(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    return TestFiles::writeLargePhoto(path) ? path : QString();
}

struct Delivery
{
    quint64 ticket;
    DecodeKey key;
    QImage image;
};

// Everything the service hands back, in order.
struct Deliveries
{
    explicit Deliveries(DecodeService &service)
    {
        // The service is the context object, so the lambda is disconnected once the service is
        // destroyed; all grows in emission order.
        QObject::connect(&service, &DecodeService::decoded, &service,
                         [this](quint64 ticket, const DecodeKey &key, const QImage &image) {
                             all.append({ticket, key, image});
                         });
    }
    bool has(quint64 ticket) const { return forTicket(ticket) != nullptr; }
    // Returns the first delivery with that ticket; the pointer points into all and stays valid
    // only until all changes.
    const Delivery *forTicket(quint64 ticket) const
    {
        for (const Delivery &delivery : all) {
            if (delivery.ticket == ticket)
                return &delivery;
        }
        return nullptr;
    }
    // Where the key's picture came in the order delivered; -1 for never.
    qsizetype placeOf(const DecodeKey &key) const
    {
        for (qsizetype n = 0; n < all.size(); ++n) {
            if (all.at(n).key == key)
                return n;
        }
        return -1;
    }
    QList<Delivery> all;
};

// A decode that stands in for the loader: it notes when each picture starts
// and ends, keeps the decodes marked to wait at the gate until the test
// opens it, and counts how many run at once. The gate must open before the
// service goes, as the service waits for its running decodes.
struct GatedDecodes
{
    DecodeService::Decode decode()
    {
        // Runs on the service's threads, so the counters are atomic and the event list is guarded
        // by the mutex.
        return [this](const DecodeKey &key) {
            note(QStringLiteral("start ") + key.path);
            const int now = ++running;
            int most = mostAtOnce.load();
            // Raises mostAtOnce to now unless it is already at least now; a failed exchange
            // reloads most and the loop retries. With mostAtOnce 2 and now 3 it becomes 3; with
            // now 1 the loop does nothing.
            while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
            }
            // Only paths starting with "gated" block here; all others run straight through.
            if (key.path.startsWith(QLatin1String("gated"))) {
                QMutexLocker lock(&mutex);
                while (!open)
                    opened.wait(&mutex);
            }
            --running;
            note(QStringLiteral("end ") + key.path);
            // An image of the key's size, whose pixels no test reads.
            return QImage(key.size, QImage::Format_RGB32);
        };
    }
    void openGate()
    {
        QMutexLocker lock(&mutex);
        open = true;
        // wakeAll releases every blocked decode, and open stays true, so later gated decodes pass
        // without waiting.
        opened.wakeAll();
    }
    void note(const QString &event)
    {
        QMutexLocker lock(&mutex);
        events << event;
    }
    qsizetype placeOf(const QString &event)
    {
        QMutexLocker lock(&mutex);
        return events.indexOf(event);
    }

    QMutex mutex;
    QWaitCondition opened;
    bool open = false;
    QStringList events;
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
};

} // namespace

class TestDecodeService : public QObject
{
    Q_OBJECT

private slots:
    void decodesToFitTheRequestedSize_data();
    void decodesToFitTheRequestedSize();
    void sameKeyIsServedFromTheCache();
    void changedFileIsDecodedAnew();
    void cacheStaysWithinItsBound_data();
    void cacheStaysWithinItsBound();
    void droppedRequestIsNeverDelivered();
    void waitedRequestIsServedOnce();
    void resultsArriveOnTheUiThread();
    void destructionWithDecodesRunningIsClean();
    void shownDecodesGoBeforeThoseAhead_data();
    void shownDecodesGoBeforeThoseAhead();
    void shownDecodesRunSideBySide_data();
    void shownDecodesRunSideBySide();
    void aheadDecodesWaitForTheShownOnes();
};

void TestDecodeService::decodesToFitTheRequestedSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("bounds");
    QTest::addColumn<DecodeKind>("kind");
    QTest::addColumn<QSize>("expected");

    // wide.png is 400 x 300, so fitting it into 100 x 100 scales by 0.25 to 100 x 75.
    QTest::addRow("shrunk to fit, aspect kept") << "wide.png" << QSize(100, 100) << DecodeKind::AsNamed
                                                << QSize(100, 75);
    QTest::addRow("never enlarged") << "wide.png" << QSize(1000, 1000) << DecodeKind::AsNamed << QSize(400, 300);
    QTest::addRow("empty bounds: natural size") << "wide.png" << QSize() << DecodeKind::AsNamed << QSize(400, 300);
    // packed.tga decodes to 32 x 24; under the name scan.dat only DecodeKind::Targa reads it.
    QTest::addRow("targa whatever the name") << "scan.dat" << QSize(100, 100) << DecodeKind::Targa
                                             << QSize(32, 24);
    // A null image for a file no loader reads.
    QTest::addRow("targa read as named") << "scan.dat" << QSize(100, 100) << DecodeKind::AsNamed << QSize(0, 0);
    QTest::addRow("unreadable") << "broken.jpg" << QSize(100, 100) << DecodeKind::AsNamed << QSize(0, 0);
}

void TestDecodeService::decodesToFitTheRequestedSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, bounds);
    QFETCH(DecodeKind, kind);
    QFETCH(QSize, expected);
    QTemporaryDir folder;
    // All three files are written for each row, whichever one the row uses.
    writePicture(folder, "wide.png", QSize(400, 300), Qt::red);
    QVERIFY(QFile::copy(fixture("packed.tga"), folder.filePath("scan.dat")));
    QVERIFY(QFile::copy(fixture("broken.jpg"), folder.filePath("broken.jpg")));
    DecodeService service;
    Deliveries deliveries(service);

    const DecodeKey key{folder.filePath(file), bounds, kind};
    const quint64 ticket = service.request(key);
    QTRY_COMPARE(deliveries.all.size(), 1);
    const Delivery &delivery = deliveries.all.first();
    QCOMPARE(delivery.ticket, ticket);
    QCOMPARE(delivery.key, key);
    QCOMPARE(delivery.image.size(), expected);
    // A point a quarter in from the top-left lies in red both for wide.png and for the targa
    // fixture.
    if (!expected.isEmpty())
        QCOMPARE(delivery.image.pixelColor(expected.width() / 4, expected.height() / 4), QColor(Qt::red));
}

void TestDecodeService::sameKeyIsServedFromTheCache()
{
    QTemporaryDir folder;
    const DecodeKey key{writePicture(folder, "a.png", QSize(200, 100), Qt::blue), QSize(50, 50)};
    DecodeService service;
    Deliveries deliveries(service);
    const quint64 first = service.request(key);
    // Straight after the request the key reports Decoding, and after its delivery it reports
    // Cached.
    QCOMPARE(service.state(key), DecodeService::State::Decoding);
    QTRY_VERIFY(deliveries.has(first));
    QCOMPARE(service.state(key), DecodeService::State::Cached);

    const quint64 second = service.request(key);
    // Even from the cache the picture comes back later, never inside the
    // request, and it is the very same pixels: nothing was decoded again.
    QVERIFY(!deliveries.has(second));
    QTRY_VERIFY(deliveries.has(second));
    QCOMPARE(deliveries.forTicket(second)->image.cacheKey(), deliveries.forTicket(first)->image.cacheKey());
}

void TestDecodeService::changedFileIsDecodedAnew()
{
    QTemporaryDir folder;
    const QString path = writePicture(folder, "a.png", QSize(200, 100), Qt::blue);
    const DecodeKey key{path, QSize(50, 50)};
    DecodeService service;
    Deliveries deliveries(service);
    const quint64 first = service.request(key);
    QTRY_VERIFY(deliveries.has(first));

    // The lecturer painted over the picture and saved it.
    QCOMPARE(writePicture(folder, "a.png", QSize(300, 100), Qt::yellow), path);
    // Rewriting the file makes the service report the key as Absent rather than serve the old
    // pixels.
    QCOMPARE(service.state(key), DecodeService::State::Absent);
    const quint64 again = service.request(key);
    QTRY_VERIFY(deliveries.has(again));
    QCOMPARE(deliveries.forTicket(again)->image.pixelColor(1, 1), QColor(Qt::yellow));
}

void TestDecodeService::cacheStaysWithinItsBound_data()
{
    QTest::addColumn<double>("limitInPictures");
    QTest::addColumn<int>("keptLast");
    // A 100 x 100 RGB32 picture is 40000 bytes, so 2.5 pictures is a 100000-byte limit. That holds
    // two pictures (80000 bytes) but not three, so after five requests only the last two stay.
    QTest::addRow("room for two and a half") << 2.5 << 2;
    // With a limit of 0 nothing is kept, yet every request still delivers a non-null image.
    QTest::addRow("no room") << 0.0 << 0;
}

void TestDecodeService::cacheStaysWithinItsBound()
{
    QFETCH(double, limitInPictures);
    QFETCH(int, keptLast);
    QTemporaryDir folder;
    const QSize size(100, 100);
    const qint64 pictureBytes = QImage(size, QImage::Format_RGB32).sizeInBytes();
    DecodeService service;
    service.setCacheLimit(qint64(limitInPictures * pictureBytes));
    Deliveries deliveries(service);
    QList<DecodeKey> keys;
    for (int index = 0; index < 5; ++index) {
        keys << DecodeKey{writePicture(folder, QStringLiteral("%1.png").arg(index), size, Qt::green), size};
        const quint64 ticket = service.request(keys.last());
        QTRY_VERIFY(deliveries.has(ticket));
        QVERIFY(!deliveries.forTicket(ticket)->image.isNull());
        // Checked after every delivery, so the bound holds at each step and not only at the end.
        QVERIFY(service.cachedBytes() <= service.cacheLimit());
    }
    // The least recently used went first.
    for (int index = 0; index < keys.size(); ++index) {
        const bool kept = index >= keys.size() - keptLast;
        QCOMPARE(service.state(keys.at(index)) == DecodeService::State::Cached, kept);
    }
}

void TestDecodeService::droppedRequestIsNeverDelivered()
{
    QTemporaryDir folder;
    const QString photo = writeLargePhoto(folder, "photo.jpg");
    const QString small = writePicture(folder, "small.png", QSize(40, 40), Qt::red);
    DecodeService service;
    Deliveries deliveries(service);
    const DecodeKey cachedKey{small, QSize(20, 20)};
    const quint64 first = service.request(cachedKey);
    QTRY_VERIFY(deliveries.has(first));
    deliveries.all.clear();

    // Running, queued behind it, served from the cache, and one of two
    // requests for the same picture: all dropped at once.
    const QList<DecodeKey> keys{{photo, QSize()}, {photo, QSize(1500, 1500)}, {photo, QSize(700, 700)},
                                {photo, QSize(300, 300)}};
    // keys[0] starts running, keys[1] queues behind it, and cachedKey is served from the cache;
    // all three are dropped below.
    QList<quint64> dropped{service.request(keys[0]), service.request(keys[1]), service.request(cachedKey)};
    // superseded and wanted share a key, so dropping superseded must not cancel the decode that
    // wanted still needs.
    const quint64 superseded = service.request(keys[2]);
    const quint64 wanted = service.request(keys[2]);
    const quint64 alsoWanted = service.request(keys[3]);
    dropped << superseded;
    for (quint64 ticket : std::as_const(dropped))
        service.drop(ticket);

    QTRY_VERIFY(deliveries.has(wanted) && deliveries.has(alsoWanted));
    for (const DecodeKey &key : keys)
        QTRY_VERIFY(service.state(key) != DecodeService::State::Decoding);
    QCoreApplication::processEvents();
    QCOMPARE(deliveries.all.size(), 2);
    // The photo is 3:2, so 700 wide gives 466.67 high, truncated to 466.
    QCOMPARE(deliveries.forTicket(wanted)->image.size(), QSize(700, 466));
}

void TestDecodeService::waitedRequestIsServedOnce()
{
    QTemporaryDir folder;
    const DecodeKey key{writeLargePhoto(folder, "photo.jpg"), QSize(600, 600)};
    DecodeService service;
    Deliveries deliveries(service);
    const quint64 decoding = service.request(key);
    // wait blocks until the decode ends and returns the image itself; 600 x 600 bounds on the 3:2
    // photo give 600 x 400.
    const QImage waited = service.wait(decoding);
    QCOMPARE(waited.size(), QSize(600, 400));
    const quint64 fromCache = service.request(key);
    // From the cache, wait returns the very image that the first wait returned.
    QCOMPARE(service.wait(fromCache).cacheKey(), waited.cacheKey());
    // A ticket that was served or never given yields nothing.
    QVERIFY(service.wait(decoding).isNull());
    QVERIFY(service.wait(12345).isNull());
    // Once marker has arrived and events are processed, a count of one shows the waited tickets
    // were never also delivered by signal.
    const quint64 marker = service.request({key.path, QSize(10, 10)});
    QTRY_VERIFY(deliveries.has(marker));
    QCoreApplication::processEvents();
    QCOMPARE(deliveries.all.size(), 1);
}

void TestDecodeService::resultsArriveOnTheUiThread()
{
    QTemporaryDir folder;
    const QString path = writePicture(folder, "a.png", QSize(80, 80), Qt::red);
    DecodeService service;
    QList<QThread *> threads;
    // A direct connection runs the lambda on whichever thread emits, so this records the emitting
    // thread itself.
    connect(&service, &DecodeService::decoded, &service,
            [&threads](quint64, const DecodeKey &, const QImage &) { threads << QThread::currentThread(); },
            Qt::DirectConnection);
    service.request({path, QSize(40, 40)});
    service.request({path, QSize(20, 20)});
    QTRY_COMPARE(threads.size(), 2);
    // A key already cached, so the cache path is checked as well.
    service.request({path, QSize(40, 40)});
    QTRY_COMPARE(threads.size(), 3);
    for (QThread *thread : std::as_const(threads))
        QCOMPARE(thread, QCoreApplication::instance()->thread());
}

void TestDecodeService::destructionWithDecodesRunningIsClean()
{
    QTemporaryDir folder;
    const QString photo = writeLargePhoto(folder, "photo.jpg");
    auto service = std::make_unique<DecodeService>();
    QSignalSpy decoded(service.get(), &DecodeService::decoded);
    for (int side = 1000; side <= 3000; side += 500)
        service->request({photo, QSize(side, side)});
    QCOMPARE(service->state({photo, QSize(1000, 1000)}), DecodeService::State::Decoding);
    service.reset();
    QCoreApplication::processEvents();
    // Nothing the destroyed service had queued may arrive afterwards.
    QCOMPARE(decoded.count(), 0);
}

void TestDecodeService::shownDecodesGoBeforeThoseAhead_data()
{
    QTest::addColumn<QSize>("shown");
    QTest::addRow("new picture") << QSize(130, 130);
    // 120 x 120 is the key already queued as ahead.at(2), so showing it must serve that queued
    // picture before ahead.at(1).
    QTest::addRow("one queued ahead") << QSize(120, 120);
}

// Both workers are busy with full decodes while three pictures are queued
// ahead; the picture asked to be shown after them still comes before the
// second of them.
void TestDecodeService::shownDecodesGoBeforeThoseAhead()
{
    QFETCH(QSize, shown);
    QTemporaryDir folder;
    const QString photo = writeLargePhoto(folder, "photo.jpg");
    DecodeService service;
    Deliveries deliveries(service);
    // Two full-size decodes of the large photo come first, so the requests below have to queue.
    service.request({photo, QSize()});
    service.request({photo, QSize(2999, 2999)});
    const QList<DecodeKey> ahead{{photo, QSize(100, 100)}, {photo, QSize(110, 110)}, {photo, QSize(120, 120)}};
    QList<quint64> aheadTickets;
    for (const DecodeKey &key : ahead)
        aheadTickets << service.request(key, DecodeService::Urgency::Ahead);
    const DecodeKey shownKey{photo, shown};
    const quint64 shownTicket = service.request(shownKey);

    QTRY_VERIFY(deliveries.has(shownTicket));
    for (quint64 ticket : std::as_const(aheadTickets))
        QTRY_VERIFY(deliveries.has(ticket));
    // placeOf finds the first delivery with a key; in the second row that is the shared 120 x 120
    // picture.
    QVERIFY(deliveries.placeOf(shownKey) < deliveries.placeOf(ahead.at(1)));
    // The photo is 3:2, so 130 wide gives 86 high and 120 wide gives 80.
    QCOMPARE(deliveries.forTicket(shownTicket)->image.size(), QSize(shown.width(), shown.width() * 2 / 3));
}

void TestDecodeService::shownDecodesRunSideBySide_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("requests");
    QTest::addRow("a strip of five") << 5 << 5;
    QTest::addRow("more pictures than workers") << 3 << 5;
}

// Every shown decode the service has a worker for runs at once, and never
// more than that.
void TestDecodeService::shownDecodesRunSideBySide()
{
    QFETCH(int, workers);
    QFETCH(int, requests);
    GatedDecodes decodes;
    DecodeService service(workers, decodes.decode());
    // The guard opens the gate on every exit, including a failed check. It is declared after
    // service, so it runs before the service's destructor, which waits for running decodes.
    const auto failed = qScopeGuard([&decodes] { decodes.openGate(); });
    Deliveries deliveries(service);
    // Every path starts with "gated", so each decode blocks as soon as it starts.
    for (int n = 0; n < requests; ++n)
        service.request({QStringLiteral("gated%1").arg(n), QSize(10, 10)});

    // All workers end up blocked at once; with 3 workers and 5 requests, two stay queued until the
    // gate opens.
    QTRY_COMPARE(decodes.running.load(), workers);
    decodes.openGate();
    QTRY_COMPARE(deliveries.all.size(), requests);
    // mostAtOnce equal to workers shows that the limit was reached and never passed.
    QCOMPARE(decodes.mostAtOnce.load(), workers);
}

// Pictures readied ahead start only once the shown one has been decoded,
// although workers for them are free all along.
void TestDecodeService::aheadDecodesWaitForTheShownOnes()
{
    GatedDecodes decodes;
    DecodeService service(DecodeService::kWorkers, decodes.decode());
    const auto failed = qScopeGuard([&decodes] { decodes.openGate(); });
    Deliveries deliveries(service);
    // Only the shown decode is gated; the ahead paths would run straight through if they were
    // started.
    service.request({QStringLiteral("gated shown"), QSize(10, 10)});
    service.request({QStringLiteral("ahead 1"), QSize(10, 10)}, DecodeService::Urgency::Ahead);
    service.request({QStringLiteral("ahead 2"), QSize(10, 10)}, DecodeService::Urgency::Ahead);

    // Passes once the shown decode blocks; the event order checked below shows that the ahead
    // decodes had not started yet.
    QTRY_COMPARE(decodes.running.load(), 1);
    decodes.openGate();
    QTRY_COMPARE(deliveries.all.size(), 3);
    const qsizetype shownEnd = decodes.placeOf(QStringLiteral("end gated shown"));
    QVERIFY(shownEnd >= 0);
    // Each ahead start must come after the shown decode's end in the event list.
    QVERIFY(decodes.placeOf(QStringLiteral("start ahead 1")) > shownEnd);
    QVERIFY(decodes.placeOf(QStringLiteral("start ahead 2")) > shownEnd);
}

QTEST_MAIN(TestDecodeService)
#include "tst_decodeservice.moc"
