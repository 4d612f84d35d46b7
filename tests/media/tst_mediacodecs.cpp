#include "media/mediaclip.h"
#include "media/nullaudiooutput.h"
#include "media/simulatedclock.h"

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <memory>
#include <vector>

namespace {
const QString clips = QStringLiteral(MEDIA_CLIPS_DIR "/");

// Largest difference of any colour channel between the two pictures, each
// averaged down to 16 x 12 blocks: small for a faithful decode of a lossy
// codec, large for a wrong picture, wrong colours or a wrong frame.
int blockDifference(const QImage &a, const QImage &b)
{
    const QImage small1 = a.scaled(16, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage small2 = b.scaled(16, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb p = small1.pixel(x, y);
            const QRgb q = small2.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// The loudest sample of everything the clip played, and when the first loud
// one was heard, through a silent output that is kept to be asked
// afterwards; or, as on a machine without a sound server, through no output
// at all.
struct PeakWatch {
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    QMutex mutex;
    int peak = 0;
    qint64 firstLoudAt = -1;

    MediaOutputs outputs()
    {
        return {clock, [this] {
                    auto output = std::make_unique<RecordedOutput>(*clock, *this);
                    return std::unique_ptr<AudioOutput>(std::move(output));
                }};
    }
    MediaOutputs noOutput()
    {
        return {clock, [] { return std::unique_ptr<AudioOutput>(std::make_unique<MissingOutput>()); }};
    }

    class MissingOutput : public AudioOutput
    {
    public:
        std::optional<AudioFormat> open(const AudioFormat &) override { return std::nullopt; }
        qint64 bytesFree() override { return 0; }
        qint64 write(const char *, qint64) override { return 0; }
        qint64 playedMicroseconds() override { return 0; }
    };

    class RecordedOutput : public NullAudioOutput
    {
    public:
        RecordedOutput(const MediaClock &clock, PeakWatch &watch)
            : NullAudioOutput(clock)
            , m_watch(watch)
        {
        }
        ~RecordedOutput() override
        {
            QMutexLocker locker(&m_watch.mutex);
            m_watch.peak = std::max(m_watch.peak, peak());
        }
        std::optional<AudioFormat> open(const AudioFormat &wanted) override
        {
            m_format = NullAudioOutput::open(wanted);
            return m_format;
        }
        // A sample written plays once all written before it has played.
        qint64 write(const char *data, qint64 size) override
        {
            const qint64 unplayed = m_format->microsecondsOf(m_written) - playedMicroseconds();
            const qint64 taken = NullAudioOutput::write(data, size);
            for (qint64 i = 0; i + 1 < taken; i += 2)
                if (std::abs(qFromLittleEndian<qint16>(data + i)) > 1000) {
                    QMutexLocker locker(&m_watch.mutex);
                    if (m_watch.firstLoudAt < 0)
                        m_watch.firstLoudAt = m_watch.clock->now() + unplayed + m_format->microsecondsOf(i);
                    break;
                }
            m_written += taken;
            return taken;
        }

    private:
        PeakWatch &m_watch;
        std::optional<AudioFormat> m_format;
        qint64 m_written = 0;
    };
};

// A picture as it was handed over: its time in the clip, the simulated time
// it was handed over at, and what it looks like.
struct Handed {
    qint64 start;
    qint64 at;
    QSize size;
    int redCorner;
    int combed;
};

bool isRed(QRgb colour)
{
    return qRed(colour) > 160 && qBlue(colour) < 100;
}

// Which corner of the picture is red (0 top left, 1 top right, 2 bottom left,
// 3 bottom right), -1 for none, -2 for more than one.
int redCorner(const QImage &picture)
{
    const int left = picture.width() / 10;
    const int top = picture.height() / 10;
    const int right = picture.width() - 1 - left;
    const int bottom = picture.height() - 1 - top;
    const QPoint corners[] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    int found = -1;
    for (int corner = 0; corner < 4; ++corner)
        if (isRed(picture.pixel(corners[corner])))
            found = found == -1 ? corner : -2;
    return found;
}

// Points where a line stands out from the lines above and below it in the
// same direction by much: the comb of two fields taken a moment apart.
int combedPoints(const QImage &picture)
{
    int combed = 0;
    for (int y = 1; y + 1 < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 4) {
            const int above = qGray(picture.pixel(x, y - 1));
            const int line = qGray(picture.pixel(x, y));
            const int below = qGray(picture.pixel(x, y + 1));
            if (std::abs(line - (above + below) / 2) > 100 && (above - line) * (below - line) > 0)
                ++combed;
        }
    return combed;
}
} // namespace

class TestMediaCodecs : public QObject
{
    Q_OBJECT

private slots:
    void eachKindPlaysToItsEnd_data();
    void eachKindPlaysToItsEnd();
    void everyPictureShowsAtItsTimeInItsShape_data();
    void everyPictureShowsAtItsTimeInItsShape();
};

void TestMediaCodecs::eachKindPlaysToItsEnd_data()
{
    QTest::addColumn<QString>("clip");
    const QStringList names = QDir(clips).entryList({"s-*", "m-*", "ms-*"}, QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 27);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// Every clip lasts one second: it plays that long on the clip's clock, its
// first picture is the test pattern's first, and its sound is the tone.
void TestMediaCodecs::eachKindPlaysToItsEnd()
{
    QFETCH(QString, clip);
    const bool pictures = clip.startsWith("m");
    const bool sound = !clip.startsWith("m-");
    PeakWatch peak;
    MediaClip player(pictures ? MediaClip::Content::MovieAndSound : MediaClip::Content::SoundOnly, peak.outputs());
    QImage first;
    qint64 firstAt = -1;
    QMutex mutex;
    player.setWatcher([&](const MediaClip::Shown &shown) {
        QMutexLocker locker(&mutex);
        if (first.isNull()) {
            first = shown.picture;
            firstAt = peak.clock->now();
        }
    });
    QSignalSpy finished(&player, &MediaClip::finished);
    QSignalSpy failed(&player, &MediaClip::failed);
    const qint64 start = peak.clock->now();
    player.play(clips + clip);
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() > 0, 60000);
    QCOMPARE(failed.count(), 0);

    const qint64 played = peak.clock->now() - (pictures ? firstAt : start);
    // Sound codecs add up to a few dozen milliseconds of priming and padding.
    QVERIFY2(played >= 950000 && played <= 1120000, qPrintable(QString::number(played)));
    if (pictures) {
        const QImage reference(clips + "reference.png");
        QCOMPARE(first.size(), reference.size());
        const int difference = blockDifference(first, reference);
        QVERIFY2(difference < 40, qPrintable(QString::number(difference)));
    }
    QMutexLocker locker(&peak.mutex);
    // The tone's amplitude is an eighth of full scale, by 1/sqrt(2) when made stereo.
    if (sound)
        QVERIFY2(peak.peak > 2500 && peak.peak < 4700, qPrintable(QString::number(peak.peak)));
    else
        QCOMPARE(peak.peak, 0);
}

void TestMediaCodecs::everyPictureShowsAtItsTimeInItsShape_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("soundOutput");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<qint64>("frameTime");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("redCorner");
    QTest::addColumn<qint64>("soundStart");
    // No sound: -1.
    struct Case {
        const char *clip;
        int pictures;
        qint64 frameTime;
        QSize size;
        int redCorner;
        qint64 soundStart;
    };
    const Case cases[] = {
        {"t-short-sound.avi", 100, 100000, {160, 120}, 0, 0},
        {"t-late-sound.mkv", 30, 100000, {160, 120}, 0, 1000000},
        // Sound that comes after the clip has gone on without it for a while.
        {"t-later-sound.mkv", 60, 100000, {160, 120}, 0, 4000000},
        {"t-lfe.mov", 10, 100000, {160, 120}, 0, 0},
        {"t-odd-layout.mov", 10, 100000, {160, 120}, 0, 0},
        // The display matrix turns it a quarter clockwise.
        {"t-turned.mp4", 10, 100000, {120, 160}, 1, -1},
        {"t-flipped.mp4", 10, 100000, {160, 120}, 2, -1},
        {"t-wide-pixels.mp4", 10, 100000, {320, 120}, 0, -1},
        {"t-interlaced.ts", 10, 40000, {1920, 1080}, -1, -1},
        {"t-joined.ts", 40, 100000, {160, 120}, 0, 0},
    };
    for (const Case &row : cases)
        for (const bool output : {true, false})
            QTest::addRow("%s %s", row.clip, output ? "with a sound output" : "without one")
                << QString::fromLatin1(row.clip) << output << row.pictures << row.frameTime << row.size
                << row.redCorner << row.soundStart;
}

// Each picture comes, none dropped, at its own time on a clock that runs
// steadily from the first picture to the last (±10 ms): through sound that
// ends early, starts late or is laid out oddly, and across a jump in the
// timestamps; the sound is heard at its time in the clip (±20 ms, for the
// priming of sound codecs). Each picture is the size and way up the movie is
// meant to be seen, and an interlaced one shows no comb.
void TestMediaCodecs::everyPictureShowsAtItsTimeInItsShape()
{
    QFETCH(QString, clip);
    QFETCH(bool, soundOutput);
    QFETCH(int, pictures);
    QFETCH(qint64, frameTime);
    QFETCH(QSize, size);
    QFETCH(int, redCorner);
    QFETCH(qint64, soundStart);
    PeakWatch peak;
    MediaClip player(MediaClip::Content::MovieAndSound, soundOutput ? peak.outputs() : peak.noOutput());
    QMutex mutex;
    std::vector<Handed> handed;
    player.setWatcher([&](const MediaClip::Shown &shown) {
        const Handed picture{shown.start, peak.clock->now(), shown.picture.size(), ::redCorner(shown.picture),
                             combedPoints(shown.picture)};
        QMutexLocker locker(&mutex);
        handed.push_back(picture);
    });
    QSignalSpy finished(&player, &MediaClip::finished);
    QSignalSpy failed(&player, &MediaClip::failed);
    player.play(clips + clip);
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() + failed.count() > 0, 60000);
    QCOMPARE(failed.count(), 0);

    QMutexLocker locker(&mutex);
    QCOMPARE(int(handed.size()), pictures);
    // The first picture shows at once, before the sound starts: the second
    // sets the clock the rest keep to, and the first may not come later.
    const Handed &first = handed.front();
    const Handed &second = handed.at(1);
    constexpr qint64 Tolerance = 10000;
    QVERIFY(second.at - first.at >= second.start - first.start - Tolerance);
    for (int i = 0; i < pictures; ++i) {
        const Handed &picture = handed[i];
        const QString where = QStringLiteral("picture %1 of %2 at %3 us, handed over at %4 us")
                                  .arg(i)
                                  .arg(pictures)
                                  .arg(picture.start - first.start)
                                  .arg(picture.at - first.at);
        QVERIFY2(std::abs(picture.start - first.start - i * frameTime) <= Tolerance, qPrintable(where));
        if (i > 0)
            QVERIFY2(std::abs((picture.at - second.at) - (picture.start - second.start)) <= Tolerance, qPrintable(where));
        QCOMPARE(picture.size, size);
        QCOMPARE(picture.redCorner, redCorner);
        QCOMPARE(picture.combed, 0);
    }
    // It ends when its last picture has had its time, and its sound, which
    // codecs pad by a few dozen milliseconds.
    const qint64 played = peak.clock->now() - second.at + frameTime;
    QVERIFY2(played >= pictures * frameTime - Tolerance && played <= pictures * frameTime + 30000,
             qPrintable(QString::number(played)));
    if (soundStart < 0 || !soundOutput)
        return;
    QMutexLocker peakLocker(&peak.mutex);
    QVERIFY2(peak.peak > 2500 && peak.peak < 4700, qPrintable(QString::number(peak.peak)));
    const qint64 heardAt = peak.firstLoudAt - (second.at - (second.start - first.start));
    QVERIFY2(std::abs(heardAt - soundStart) <= 20000, qPrintable(QString::number(heardAt)));
}

QTEST_MAIN(TestMediaCodecs)
#include "tst_mediacodecs.moc"
