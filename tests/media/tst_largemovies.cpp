#include "media/hardwaredecoding.h"
#include "media/mediaclip.h"
#include "media/mediasource.h"
#include "media/simulatedclock.h"
#include "media/stopflag.h"
#include "media/vaapidecoding.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavutil/frame.h>
}

#include <atomic>
#include <memory>
#include <vector>

namespace {
// 1280 x 720 HEVC, 20 pictures at 10 a second, with B-pictures that no other
// picture is made from (9 of the 20); its one key frame is its first picture.
const QString movie = QStringLiteral(MEDIA_CLIPS_DIR "/hevc-720p.mp4");
// The same with a key frame every five pictures.
const QString keyedMovie = QStringLiteral(MEDIA_CLIPS_DIR "/hevc-720p-keys.mp4");
constexpr int pictureCount = 20;
constexpr qint64 frameTime = 100000;
constexpr int waitLimit = 60000;
const QSize bounds(160, 90);

using HardwareMaker = MediaSource::HardwareMaker;

// Hardware that takes the decoder on and never gives a picture back, as a
// driver that fails to hand over its surfaces.
class PicturelessHardware : public HardwareDecoding
{
public:
    explicit PicturelessHardware(std::shared_ptr<std::atomic<int>> downloads)
        : m_downloads(std::move(downloads))
    {
    }
    bool attach(AVCodecContext *) override { return true; }
    bool download(AVFrame *) override
    {
        ++*m_downloads;
        return false;
    }

private:
    std::shared_ptr<std::atomic<int>> m_downloads;
};

// The movie played on a simulated clock with a silent output and pictures
// at `bounds`: every picture handed over, in order, and the time from the
// first picture to the end.
struct Played {
    std::vector<MediaClip::Shown> pictures;
    bool finished = false;
    qint64 playedFor = -1;
};

Played play(const HardwareMaker &hardware, const std::function<void(SimulatedClock &, qint64)> &onPicture = {})
{
    auto clock = std::make_shared<SimulatedClock>();
    MediaOutputs outputs = MediaOutputs::silent(clock);
    outputs.makeHardwareDecoding = hardware;
    MediaClip clip(MediaClip::Content::MovieAndSound, outputs);
    clip.setPictureBounds(bounds, Qt::KeepAspectRatio);
    QMutex mutex;
    Played played;
    qint64 firstShownAt = 0;
    clip.setWatcher([&](const MediaClip::Shown &shown) {
        QMutexLocker locker(&mutex);
        if (played.pictures.empty())
            firstShownAt = clock->now();
        played.pictures.push_back(shown);
        if (onPicture)
            onPicture(*clock, shown.start);
    });
    QSignalSpy finished(&clip, &MediaClip::finished);
    clip.play(movie);
    played.finished = finished.count() == 1 || finished.wait(waitLimit);
    QMutexLocker locker(&mutex);
    played.playedFor = clock->now() - firstShownAt;
    return played;
}

bool endsWith(const QList<qint64> &starts, const QList<qint64> &tail)
{
    return starts.size() >= tail.size() && starts.mid(starts.size() - tail.size()) == tail;
}

QList<qint64> startsOf(const std::vector<MediaClip::Shown> &pictures)
{
    QList<qint64> starts;
    for (const MediaClip::Shown &picture : pictures)
        starts.append(picture.start / frameTime);
    return starts;
}

// Pictures the source gives, by their start in frames, with `onPicture`
// acting on the source after each; and where the pictures it passed over end.
struct Decoded {
    QList<qint64> starts;
    qint64 skippedUntil = -1;
};
using SourceAction = std::function<void(MediaSource &, qint64 start)>;

Decoded decode(const QString &path, const SourceAction &onPicture)
{
    StopFlag stop;
    QString problem;
    const auto source = MediaSource::open(path, MediaSource::Streams::PicturesAndSound, stop, &problem);
    if (!source)
        return {};
    AVFrame *frame = av_frame_alloc();
    Decoded decoded;
    for (MediaSource::Kind kind; (kind = source->next(frame)) != MediaSource::Kind::End;) {
        if (kind == MediaSource::Kind::Picture) {
            decoded.starts.append(source->startOf(frame, kind) / frameTime);
            onPicture(*source, decoded.starts.last());
        }
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
    decoded.skippedUntil = source->skippedUntil();
    return decoded;
}

// The source behind its clock while `behind` says so for the picture last given.
QList<qint64> decodedStarts(const std::function<bool(qint64)> &behind)
{
    return decode(movie, [&](MediaSource &source, qint64 start) { source.setBehind(behind(start)); }).starts;
}
} // namespace

class TestLargeMovies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failingHardwareLeavesThePicturesToSoftware_data();
    void failingHardwareLeavesThePicturesToSoftware();
    void sourceSkipsUnreferencedPicturesOnlyWhileBehind();
    void clipBehindItsClockCatchesUpAndShowsEveryPictureAgain();
    void sourceFarBehindSkipsToTheNextKeyFrame();
    void clipFarBehindWithOneKeyFrameGoesOnShowingNewPictures();

private:
    std::vector<MediaClip::Shown> m_software;
};

void TestLargeMovies::initTestCase()
{
    const Played software = play({});
    QVERIFY(software.finished);
    m_software = software.pictures;
    QCOMPARE(int(m_software.size()), pictureCount);
}

void TestLargeMovies::failingHardwareLeavesThePicturesToSoftware_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("no device at that path") << "missing";
    QTest::newRow("a file that is no graphics device") << "file";
    QTest::newRow("device whose pictures cannot be had") << "pictureless";
}

// Whatever fails on the way, the movie plays from its first picture to its
// last, each at its time and the same as software decoding makes it.
void TestLargeMovies::failingHardwareLeavesThePicturesToSoftware()
{
    QFETCH(QString, device);
    QTemporaryDir folder;
    const QString notADevice = folder.filePath("renderD128");
    QFile file(notADevice);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a graphics device");
    file.close();
    auto downloads = std::make_shared<std::atomic<int>>(0);
    HardwareMaker hardware = [&]() -> std::unique_ptr<HardwareDecoding> {
        if (device == "pictureless")
            return std::make_unique<PicturelessHardware>(downloads);
        return std::make_unique<VaapiDecoding>(device == "file" ? notADevice : folder.filePath("missing"));
    };
    const Played played = play(hardware);
    QVERIFY(played.finished);
    QCOMPARE(int(played.pictures.size()), pictureCount);
    for (int index = 0; index < pictureCount; ++index) {
        QCOMPARE(played.pictures[index].start, index * frameTime);
        QVERIFY(played.pictures[index].clock - played.pictures[index].start <= 10000);
        QCOMPARE(played.pictures[index].picture, m_software[index].picture);
    }
    // Hardware that failed once is not asked again.
    if (device == "pictureless")
        QCOMPARE(downloads->load(), 1);
}

// Behind, the pictures no other is made from are not decoded at all; caught
// up, every picture is again, also on several threads.
void TestLargeMovies::sourceSkipsUnreferencedPicturesOnlyWhileBehind()
{
    QList<qint64> every;
    for (qint64 start = 0; start < pictureCount; ++start)
        every.append(start);
    QCOMPARE(decodedStarts([](qint64) { return false; }), every);

    const QList<qint64> behindThroughout = decodedStarts([](qint64) { return true; });
    QVERIFY2(behindThroughout.size() >= 5 && behindThroughout.size() <= 15,
             qPrintable(QString::number(behindThroughout.size())));
    QVERIFY(std::is_sorted(behindThroughout.cbegin(), behindThroughout.cend()));

    const QList<qint64> caughtUp = decodedStarts([](qint64 start) { return start < 8; });
    QVERIFY(caughtUp.size() < pictureCount);
    QVERIFY2(endsWith(caughtUp, every.mid(12)), qPrintable(QString::number(caughtUp.size())));
}

// The machine stalls for a second at the third picture: the pictures over by
// then are dropped unmade, and once decoding has caught up every picture
// shows at its time again, those no other is made from too; the clip ends on
// time.
void TestLargeMovies::clipBehindItsClockCatchesUpAndShowsEveryPictureAgain()
{
    const Played played = play({}, [](SimulatedClock &clock, qint64 start) {
        if (start == 2 * frameTime)
            clock.advance(1000000);
    });
    QVERIFY(played.finished);
    const QList<qint64> starts = startsOf(played.pictures);
    QString listed;
    for (qint64 start : starts)
        listed += QString::number(start) + QLatin1Char(' ');
    const auto shown = [&] { return qPrintable(listed); };
    QCOMPARE(starts.mid(0, 3), (QList<qint64>{0, 1, 2}));
    for (qint64 over = 6; over <= 11; ++over)
        QVERIFY2(!starts.contains(over), shown());
    // The few sent to the decoder before it caught up may be skipped still.
    QVERIFY2(endsWith(starts, {15, 16, 17, 18, 19}), shown());
    for (const MediaClip::Shown &picture : played.pictures)
        if (picture.start >= 12 * frameTime)
            QVERIFY2(picture.clock >= picture.start && picture.clock < picture.start + frameTime,
                     qPrintable(QString("%1 at %2").arg(picture.start).arg(picture.clock)));
    QVERIFY2(played.playedFor >= 2000000 && played.playedFor <= 2020000, qPrintable(QString::number(played.playedFor)));
}

// Far behind after the third picture: the pictures the decoder holds are
// dropped and nothing is decoded up to the next key frame, from which every
// picture is again, and the source tells where what it passed over ends. In
// the movie whose one key frame is its first nothing is skipped: passing over
// the rest of the file would leave its picture standing still.
void TestLargeMovies::sourceFarBehindSkipsToTheNextKeyFrame()
{
    const auto skipAfterThird = [](MediaSource &source, qint64 start) {
        if (start == 2)
            source.skipToKeyFrame();
    };
    const Decoded keyed = decode(keyedMovie, skipAfterThird);
    const QString listed = [&] {
        QString text;
        for (qint64 start : keyed.starts)
            text += QString::number(start) + QLatin1Char(' ');
        return text;
    }();
    QVERIFY2(keyed.starts.size() > 3 && keyed.starts.size() < pictureCount, qPrintable(listed));
    QCOMPARE(keyed.starts.mid(0, 3), (QList<qint64>{0, 1, 2}));
    const qint64 key = keyed.starts.at(3);
    QVERIFY2(key % 5 == 0, qPrintable(listed));
    QCOMPARE(int(keyed.starts.size()), 3 + pictureCount - int(key));
    QVERIFY2(std::is_sorted(keyed.starts.cbegin(), keyed.starts.cend()), qPrintable(listed));
    QVERIFY2(keyed.skippedUntil <= key * frameTime, qPrintable(QString::number(keyed.skippedUntil)));

    const Decoded single = decode(movie, skipAfterThird);
    QCOMPARE(int(single.starts.size()), pictureCount);
    QCOMPARE(single.skippedUntil, 0);
}

// The machine stalls for a second and a half at the third picture of the
// movie whose one key frame is its first: the pictures over by then are
// dropped (one decoded before the stall may still show late), and once
// decoding has caught up new pictures show at their time again up to the
// last; the clip ends at its end.
void TestLargeMovies::clipFarBehindWithOneKeyFrameGoesOnShowingNewPictures()
{
    constexpr qint64 stall = 1500000;
    const Played played = play({}, [](SimulatedClock &clock, qint64 start) {
        if (start == 2 * frameTime)
            clock.advance(stall);
    });
    QVERIFY(played.finished);
    const QList<qint64> starts = startsOf(played.pictures);
    QString listed;
    for (qint64 start : starts)
        listed += QString::number(start) + QLatin1Char(' ');
    QVERIFY2(endsWith(starts, {18, 19}), qPrintable(listed));
    for (const MediaClip::Shown &picture : played.pictures)
        if (picture.start >= 2 * frameTime + stall)
            QVERIFY2(picture.clock >= picture.start && picture.clock < picture.start + frameTime,
                     qPrintable(QString("%1 at %2").arg(picture.start).arg(picture.clock)));
    QVERIFY2(played.playedFor >= 2000000 && played.playedFor <= 2020000, qPrintable(QString::number(played.playedFor)));
}

QTEST_MAIN(TestLargeMovies)
#include "tst_largemovies.moc"
