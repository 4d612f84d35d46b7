#include "media/mediaclip.h"
#include "media/nullaudiooutput.h"
#include "media/simulatedclock.h"

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

// The loudest sample of everything the clip played, through a silent output
// that is kept to be asked afterwards.
struct PeakWatch {
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    QMutex mutex;
    int peak = 0;

    MediaOutputs outputs()
    {
        return {clock, [this] {
                    auto output = std::make_unique<RecordedOutput>(*clock, *this);
                    return std::unique_ptr<AudioOutput>(std::move(output));
                }};
    }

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

    private:
        PeakWatch &m_watch;
    };
};
} // namespace

class TestMediaCodecs : public QObject
{
    Q_OBJECT

private slots:
    void eachKindPlaysToItsEnd_data();
    void eachKindPlaysToItsEnd();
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

QTEST_MAIN(TestMediaCodecs)
#include "tst_mediacodecs.moc"
