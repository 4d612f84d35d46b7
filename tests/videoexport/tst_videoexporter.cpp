/*
 * Runs whole video exports through VideoExporter::run and through the export window, then reads
 * the results back with the ffmpeg and ffprobe command-line tools. It checks codecs, chapters,
 * duration, the colour at chosen moments, and mean loudness. ExportFixture makes a
 * picture-and-movie show and a three-second Work in a temporary folder, and each test changes its
 * target, container or timeline before running it. initTestCase fetches the one VideoEncoding that
 * every export uses. Failures are forced with a missing folder or with FileSizeLimit, and the
 * folder is then checked for leftovers.
 */
#include "records/recordfiles.h"
#include "records/recordwriter.h"
#include "show/slidekind.h"
#include "videoexport/textslidepictures.h"
#include "videoexport/videoencoding.h"
#include "videoexport/videoexporter.h"
#include "videoexport/videoexportjob.h"
#include "videoexport/videoexportwindow.h"
#include "videoexport/videoexportwork.h"
#include "support/mediakinds.h"
#include "support/scripteddialogservice.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Every export here is 320 by 180, a 16:9 frame.
const QSize Size(320, 180);

// Files of the process cannot grow past the size while it lives, as on a
// full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
        : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered, and the hard limit is kept, so the destructor may raise
        // the soft limit back.
        const rlimit limited{rlim_t(bytes), m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the handler, so no write between the two can raise the
        // signal against the low limit.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and handler a second time, so copying is forbidden.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*m_signal)(int);
    rlimit m_before{};
};

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, runs longer than 60 s, or exits non-zero counts as failed.
    // Standard output is handed back only on success.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// A show of a red and a blue picture and a green movie with a tone; the
// lecture: red for 1 s arriving with a transition, the movie for 1 s, blue
// for 1 s, black over it from 2.5 s; a narration tone all through.
struct ExportFixture
{
    ExportFixture()
    {
        for (const auto &[name, colour] : {std::pair{"red.png", Qt::red}, std::pair{"blue.png", Qt::blue}}) {
            QImage picture(Size, QImage::Format_RGB32);
            picture.fill(colour);
            // Red and blue pictures at the test size, saved into the show folder.
            picture.save(show(name));
        }
        // The movie is 2 s of green at 160 by 90 and 25 frames per second, with a 440 Hz tone, cut
        // to the shorter stream by -shortest. The narration is a 3 s, 300 Hz tone in Opus. made is
        // false if either run fails, and every test checks it first.
        made = run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=0x00ff00:s=160x90:r=25:d=2", "-f", "lavfi",
                              "-i", "sine=f=440:d=2", "-c:v", "mpeg4", "-c:a", "pcm_s16le", "-shortest",
                              show("green.avi")})
               && run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=f=300:d=3", "-c:a", "libopus",
                                 folder.filePath("lecture.opus")});
        work.showFolder = folder.path() + "/";
        work.narrationPath = folder.filePath("lecture.opus");
        work.format.size = Size;
        LectureTimeline &timeline = work.timeline;
        // Three slides lie back to back over 3 s. The red one arrives with transition effect 1
        // over its first 400 ms, the movie plays across the second slide, and a black cover lies
        // over the last half second of blue.
        timeline.slides = {{1, "red.png", 0, 1000}, {2, "green.avi", 1000, 2000}, {3, "blue.png", 2000, 3000}};
        timeline.transitions = {{0, 1, 0, 400}};
        timeline.movies = {{"green.avi", 1000, 2000, 1}};
        timeline.covers = {{"black", 2500, 3000, 3}};
        timeline.lengthMs = 3000;
    }

    QString show(const QString &name) const { return folder.filePath(name); }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir folder;
    bool made = false;
    VideoExporter::Work work;
};

QImage frameAt(const QString &video, double seconds, const QString &scratch)
{
    const QString still = scratch + "/still.png";
    // The old still is removed first, so a failed run cannot hand back an earlier frame.
    QFile::remove(still);
    // -ss before -i seeks the input, and one frame is written as PNG. A failure gives a null
    // QImage.
    if (!run("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", video, "-frames:v", "1", still}))
        return {};
    return QImage(still);
}

QColor frameColourAt(const QString &video, double seconds, const QString &scratch)
{
    const QImage picture = frameAt(video, seconds, scratch);
    // The colour is taken at the centre of the frame; a frame that could not be read gives an
    // invalid QColor.
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// The sound's mean loudness in dB over the video as FFmpeg measures it;
// -91 for silence.
double meanVolumeOf(const QString &video)
{
    QProcess process;
    // -map 0:a takes only the audio, volumedetect reports to standard error, and -f null -
    // discards the decoded output.
    process.start("ffmpeg",
                  {"-hide_banner", "-nostats", "-i", video, "-map", "0:a", "-af", "volumedetect", "-f", "null", "-"});
    process.waitForFinished(60000);
    const QRegularExpressionMatch mean = QRegularExpression(QStringLiteral("mean_volume: (-?[\\d.]+|-inf) dB"))
                                             .match(QString::fromUtf8(process.readAllStandardError()));
    // No match and -inf both give -91, which lies below the -80 that the silence check uses.
    return mean.hasMatch() && mean.captured(1) != QLatin1String("-inf") ? mean.captured(1).toDouble() : -91.0;
}

// A one-second lecture of the slide alone, on its own or with the sound
// clip played through it; written at the test size as MP4.
VideoExporter::Outcome exportAlone(const QTemporaryDir &show, const QString &slide, const QString &clip,
                                   const QString &target, VideoEncoding &encoding)
{
    VideoExporter::Work work;
    work.showFolder = show.path() + "/";
    work.format.size = Size;
    work.target = target;
    work.timeline.slides = {{1, slide, 0, 1000}};
    // A movie slide also gets a movie span over the whole second, so it plays rather than standing
    // still.
    if (SlideKindOf(slide) == SlideKind::Movie)
        work.timeline.movies = {{slide, 0, 1000, 0}};
    if (!clip.isEmpty())
        work.timeline.clips = {{clip, 0, 1000, 0}};
    work.timeline.lengthMs = 1000;
    // The cancel flag is never set, and progress reports are ignored.
    std::atomic_bool cancel{false};
    return VideoExporter::run(work, encoding, cancel, [](double) {});
}

// Where a picture four units wide to three high lies in a frame of the
// test size.
QRectF upright4by3()
{
    // For 320 by 180, a 4:3 picture scales to 240 by 180 and is centred with 40-pixel bars, giving
    // the rect (40, 0, 240, 180).
    const QSizeF shown = QSizeF(4, 3).scaled(QSizeF(Size), Qt::KeepAspectRatio);
    return {QPointF((Size.width() - shown.width()) / 2, (Size.height() - shown.height()) / 2), shown};
}

// Only the target, or nothing at all, is left in the folder.
QStringList leftIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover file whose name starts with a dot still counts.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Lets QFETCH carry the container enum as test data.
Q_DECLARE_METATYPE(VideoFormat::Container)

// The lecture written as a video: its streams, chapters, length and
// pictures read back by FFmpeg's own tools; a cancel or a failing write
// leaves nothing behind.
class TestVideoExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lectureWrittenAsVideo_data();
    void lectureWrittenAsVideo();
    void drawingsAndBlankPagesAsShown();
    void lectureTakesItsRecordedVoice_data();
    void lectureTakesItsRecordedVoice();
    void cancelLeavesNothing();
    void failedWriteLeavesNothingAndKeepsTheTarget_data();
    void failedWriteLeavesNothingAndKeepsTheTarget();
    void textSlidesDrawnAtTheVideosSize();
    void everyPictureAndMovieKindInTheVideo_data();
    void everyPictureAndMovieKindInTheVideo();
    void everySoundKindInTheVideo_data();
    void everySoundKindInTheVideo();
    void lectureRecordFindsItsShowFolder();
    void showExportedThroughTheWindow_data();
    void showExportedThroughTheWindow();
    void timeLeftFromThePaceSoFar_data();
    void timeLeftFromThePaceSoFar();

private:
    VideoEncoding *m_encoding = nullptr;
};

void TestVideoExporter::initTestCase()
{
    QString problem;
    m_encoding = VideoEncoding::instance(&problem);
    // If no encoding can be had, the reason is printed and the case fails here. When initTestCase
    // fails, QTest runs no test functions, and every export below dereferences m_encoding.
    QVERIFY2(m_encoding, qPrintable(problem));
}

void TestVideoExporter::lectureWrittenAsVideo_data()
{
    QTest::addColumn<VideoFormat::Container>("container");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("audioCodec");
    // The codec names are as ffprobe reports them for each container.
    QTest::newRow("mp4") << VideoFormat::Container::Mp4 << "h264" << "aac";
    QTest::newRow("webm") << VideoFormat::Container::WebM << "vp9" << "opus";
}

void TestVideoExporter::lectureWrittenAsVideo()
{
    QFETCH(VideoFormat::Container, container);
    QFETCH(QString, videoCodec);
    QFETCH(QString, audioCodec);
    ExportFixture fixture;
    QVERIFY(fixture.made);
    QTemporaryDir out;
    fixture.work.format.container = container;
    fixture.work.target = out.filePath("lecture" + VideoFormat::extension(container));
    std::atomic_bool cancel{false};
    double reached = 0.0;
    const VideoExporter::Outcome outcome =
        VideoExporter::run(fixture.work, *m_encoding, cancel, [&reached](double done) { reached = done; });
    QVERIFY2(outcome.written, qPrintable(outcome.error));
    QCOMPARE(reached, 1.0);
    // Only the target remains in the output folder.
    QCOMPARE(leftIn(out.path()), QStringList{QFileInfo(fixture.work.target).fileName()});

    QByteArray probe;
    QVERIFY(run("ffprobe", {"-v", "error", "-of", "json", "-show_streams", "-show_chapters", "-show_format",
                            fixture.work.target},
                &probe));
    const QJsonObject read = QJsonDocument::fromJson(probe).object();
    QStringList codecs;
    // MP4 keeps its chapters in a text stream of their own.
    for (const QJsonValue stream : read["streams"].toArray())
        if (stream["codec_type"] == "video" || stream["codec_type"] == "audio")
            codecs << stream["codec_name"].toString();
    QCOMPARE(codecs, (QStringList{videoCodec, audioCodec}));
    QStringList chapters;
    for (const QJsonValue chapter : read["chapters"].toArray())
        chapters << chapter["tags"]["title"].toString() + "@" + chapter["start_time"].toString().left(3);
    QCOMPARE(chapters, (QStringList{"red.png@0.0", "green.avi@1.0", "blue.png@2.0"}));
    // The duration must be within 0.1 s of the timeline's 3 s.
    QVERIFY(qAbs(read["format"]["duration"].toString().toDouble() - 3.0) < 0.1);

    // Stills are single frames: each is read at its own time.
    const QList<std::pair<double, QColor>> seen = {{0.4, Qt::red}, {1.5, Qt::green}, {2.0, Qt::blue},
                                                   {2.5, Qt::black}};
    // The samples fall at the transition's end (0.4), mid-movie (1.5), the start of blue (2.0) and
    // the cover's start (2.5). Each channel may be off by up to 40 for compression.
    for (const auto &[seconds, colour] : seen) {
        const QColor at = frameColourAt(fixture.work.target, seconds, out.path());
        QVERIFY2(qAbs(at.red() - colour.red()) < 40 && qAbs(at.green() - colour.green()) < 40
                     && qAbs(at.blue() - colour.blue()) < 40,
                 qPrintable(QStringLiteral("%1 s: %2").arg(seconds).arg(at.name())));
    }
}

// A black line drawn across the blue slide from 0.5 s to 1 s and taken
// back at 1.5 s; then a blank page, which has no file, shown white.
void TestVideoExporter::drawingsAndBlankPagesAsShown()
{
    ExportFixture fixture;
    QVERIFY(fixture.made);
    QTemporaryDir out;
    fixture.work.target = out.filePath("drawn.mp4");
    fixture.work.narrationPath.clear();
    LectureTimeline &timeline = fixture.work.timeline;
    timeline = {};
    // The blank page's name has no file in the folder, and its last field marks it as a blank
    // page.
    timeline.slides = {{1, "blue.png", 0, 2000, 0}, {2, "Blank page 1.png", 2000, 3000, 1, true}};
    InkStroke line{Qt::black, 0.1, 500, {}};
    // Nine points run from x 0.1 to 0.9 along the middle of the picture.
    for (int i = 1; i <= 9; ++i)
        line.points << QPointF(i / 10.0, 0.5);
    // The line is drawn on slide index 0 from 500 to 1000 ms and is gone at 1500.
    timeline.strokes = {{0, line, 500, 1000, 1500, false}};
    timeline.lengthMs = 3000;
    std::atomic_bool cancel{false};
    const VideoExporter::Outcome outcome = VideoExporter::run(fixture.work, *m_encoding, cancel, [](double) {});
    QVERIFY2(outcome.written, qPrintable(outcome.error));

    const QString still = out.filePath("still.png");
    // shownAt samples the frame at mid-height, at 15% and at 85% of its width, and gives "none"
    // for any point it cannot read.
    const auto shownAt = [&](double seconds) {
        QFile::remove(still);
        const bool taken = run("ffmpeg", {"-v", "error", "-ss", QString::number(seconds), "-i", fixture.work.target,
                                          "-frames:v", "1", still});
        const QImage picture(still);
        QStringList shown;
        for (const double x : {0.15, 0.85})
            shown << (taken && !picture.isNull()
                          ? picture.pixelColor(int(x * picture.width()), picture.height() / 2).name()
                          : QStringLiteral("none"));
        return shown;
    };
    // near fails on any sample that does not parse as a colour or that differs from the expected
    // colour by more than 40 in any channel.
    const auto near = [](const QStringList &shown, const QStringList &expected) {
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QColor at(shown.value(i)), colour(expected.at(i));
            if (!at.isValid() || qAbs(at.red() - colour.red()) > 40 || qAbs(at.green() - colour.green()) > 40
                || qAbs(at.blue() - colour.blue()) > 40)
                return false;
        }
        return true;
    };
    // Read at the frames' times: a still frame is the one seeked to.
    const QList<std::pair<double, QStringList>> seen = {{0.0, {"#0000ff", "#0000ff"}},
                                                        {0.62, {"#000000", "#0000ff"}},
                                                        {1.0, {"#000000", "#000000"}},
                                                        {1.5, {"#0000ff", "#0000ff"}},
                                                        {2.0, {"#ffffff", "#ffffff"}}};
    for (const auto &[seconds, expected] : seen) {
        const QStringList shown = shownAt(seconds);
        QVERIFY2(near(shown, expected), qPrintable(QStringLiteral("%1 s: %2").arg(seconds).arg(shown.join(' '))));
    }
}

void TestVideoExporter::lectureTakesItsRecordedVoice_data()
{
    QTest::addColumn<QByteArray>("voice");
    QTest::addColumn<bool>("narrated");
    // The voice file is written in both rows. Only the four-byte one is expected to become the
    // narration path; the empty file gives none.
    QTest::newRow("recorded") << QByteArray("OggS") << true;
    QTest::newRow("nothing recorded") << QByteArray() << false;
}

// The lecture's export mixes in the voice recorded beside its record, and
// its window says whether it does.
void TestVideoExporter::lectureTakesItsRecordedVoice()
{
    QFETCH(QByteArray, voice);
    QFETCH(bool, narrated);
    QTemporaryDir records;
    RecordWriter writer;
    QVERIFY(writer.begin(records.path(), records.path(), QDateTime(QDate(2026, 12, 14), QTime(9, 15))));
    QVERIFY(writer.addSlide({1, "red.png", QDateTime(), 2.0, 10, RecordedSlide::Left::Leave}));
    QFile file(RecordFiles::voiceOf(writer.path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(voice);
    file.close();
    // fromLecture finds the voice from the record's path, the second argument being the records
    // folder.
    const std::optional<VideoExporter::Work> work = VideoExportWork::fromLecture(writer.path(), records.path());
    QVERIFY(work);
    QCOMPARE(work->narrationPath, narrated ? file.fileName() : QString());
    ScriptedDialogService dialogs;
    VideoExportWindow window(*work, records.filePath("lecture"), dialogs);
    // The window's label named "narration" must say which of the two cases holds.
    const QString said = window.findChild<QLabel *>("narration")->text();
    QVERIFY2(said.contains(narrated ? "With the lecturer's voice" : "No voice was recorded"), qPrintable(said));
}

void TestVideoExporter::cancelLeavesNothing()
{
    ExportFixture fixture;
    QVERIFY(fixture.made);
    QTemporaryDir out;
    fixture.work.target = out.filePath("lecture.mp4");
    std::atomic_bool cancel{false};
    const VideoExporter::Outcome outcome = VideoExporter::run(fixture.work, *m_encoding, cancel, [&cancel](double done) {
        // Cancel is set once progress passes 0.3. The export must stop, report cancelled rather
        // than written, and leave the folder empty.
        if (done > 0.3)
            cancel = true;
    });
    QVERIFY(!outcome.written);
    QVERIFY(outcome.cancelled);
    QCOMPARE(leftIn(out.path()), QStringList());
}

void TestVideoExporter::failedWriteLeavesNothingAndKeepsTheTarget_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("no such folder") << false;
    QTest::newRow("disk full") << true;
}

void TestVideoExporter::failedWriteLeavesNothingAndKeepsTheTarget()
{
    QFETCH(bool, diskFull);
    ExportFixture fixture;
    QVERIFY(fixture.made);
    QTemporaryDir out;
    // In the "no such folder" row the target's folder does not exist. In the "disk full" row the
    // target is the very file written just below.
    fixture.work.target = diskFull ? out.filePath("lecture.mp4") : out.filePath("gone/lecture.mp4");
    // An earlier file at lecture.mp4 must come through either failure unchanged.
    QFile earlier(out.filePath("lecture.mp4"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier video");
    earlier.close();
    std::atomic_bool cancel{false};
    VideoExporter::Outcome outcome;
    {
        // The limit lives only in this block, so the checks below run with the usual limit again.
        // 4096 bytes is far less than the video needs.
        std::optional<FileSizeLimit> limit;
        if (diskFull)
            limit.emplace(4096);
        outcome = VideoExporter::run(fixture.work, *m_encoding, cancel, [](double) {});
    }
    QVERIFY(!outcome.written);
    QVERIFY(!outcome.cancelled);
    // A failure that is not a cancel must carry an error text.
    QVERIFY(!outcome.error.isEmpty());
    QCOMPARE(leftIn(out.path()), QStringList{"lecture.mp4"});
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier video"));
}

void TestVideoExporter::textSlidesDrawnAtTheVideosSize()
{
    QTemporaryDir show;
    QFile text(show.filePath("title.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Background picture:none\r\nCaption Listening to the Heart\r\n");
    text.close();
    const QHash<QString, QImage> drawn =
        TextSlidePictures::draw({"a.png", "title.txt", "title.txt"}, show.path() + "/", Size);
    QCOMPARE(drawn.keys(), QStringList{"title.txt"});
    const QImage picture = drawn.value("title.txt");
    QCOMPARE(picture.size(), Size);
    QSet<QRgb> colours;
    // The picture is sampled every fourth pixel. More than two distinct colours rules out a plain
    // or two-colour picture.
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    QVERIFY(colours.size() > 2);
}

void TestVideoExporter::everyPictureAndMovieKindInTheVideo_data()
{
    // The rows come from MediaKinds, one for each picture or movie file kind.
    MediaKinds::addPictureAndMovieRows();
}

// Each picture and movie kind as a slide of its own: upright in its
// colours, and a file that cannot be read shows black without stopping
// the video.
void TestVideoExporter::everyPictureAndMovieKindInTheVideo()
{
    QFETCH(QString, path);
    QFETCH(MediaKinds::Quarters, quarters);
    QTemporaryDir show;
    const QString name = QFileInfo(path).fileName();
    QVERIFY(QFile::copy(path, show.filePath(name)));
    const QString video = show.filePath("lecture.mp4");
    const VideoExporter::Outcome outcome = exportAlone(show, name, {}, video, *m_encoding);
    QVERIFY2(outcome.written, qPrintable(outcome.error));
    // A still is one frame at its start.
    const QImage frame = frameAt(video, 0.0, show.path());
    QCOMPARE(frame.size(), Size);
    if (quarters == MediaKinds::Quarters::Unreadable) {
        // An unreadable file must leave the centre dark, with a gray value below 16.
        QVERIFY(qGray(frame.pixel(Size.width() / 2, Size.height() / 2)) < 16);
        return;
    }
    // An empty mismatch text means the quarters of the picture appear in the 4:3 area as expected.
    const QString mismatch = MediaKinds::mismatch(frame, upright4by3(), quarters);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestVideoExporter::everySoundKindInTheVideo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("readable");
    for (const MediaKinds::Sound &kind : MediaKinds::sounds())
        QTest::newRow(kind.name) << MediaKinds::soundPath(kind.name) << kind.readable;
}

// A sound clip of each kind played over a picture is heard in the video;
// one that cannot be read leaves the video silent but written.
void TestVideoExporter::everySoundKindInTheVideo()
{
    QFETCH(QString, path);
    QFETCH(bool, readable);
    QTemporaryDir show;
    QVERIFY(QFile::copy(MediaKinds::picturePath("png-rgb8.png"), show.filePath("still.png")));
    const QString video = show.filePath("lecture.mp4");
    const VideoExporter::Outcome outcome = exportAlone(show, "still.png", path, video, *m_encoding);
    QVERIFY2(outcome.written, qPrintable(outcome.error));
    const double volume = meanVolumeOf(video);
    // Readable clips must average above -30 dB. Unreadable ones must stay below -80, and silence
    // reads as -91.
    QVERIFY2(readable ? volume > -30 : volume < -80, qPrintable(QString::number(volume)));
}

// A lecture's record names the show's folder as the lecturer saw it; the
// slides are found in it.
void TestVideoExporter::lectureRecordFindsItsShowFolder()
{
    QTemporaryDir show;
    QTemporaryDir records;
    QVERIFY(QFile::copy(MediaKinds::picturePath("png-rgb8.png"), show.filePath("colours.png")));
    const QString record = records.filePath("lecture.csv");
    QFile file(record);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The Folder row carries the show's path, and the Slide row is a 1000 ms stay on colours.png.
    file.write("Event,Slide,Name,Time,Stayed (ms),Allotment (s),Left by\r\n"
               "Began,,show,2026-12-14 05:54:39,,,\r\nFolder,,"
               + show.path().toUtf8() + ",,,,\r\nSlide,1,colours.png,2026-12-14 05:54:39,1000,899,next\r\n");
    file.close();
    // No records folder is given, so the slides can only be found through the Folder row.
    std::optional<VideoExporter::Work> work = VideoExportWork::fromLecture(record, QString());
    QVERIFY(work);
    work->format.size = Size;
    work->target = records.filePath("lecture.mp4");
    std::atomic_bool cancel{false};
    const VideoExporter::Outcome outcome = VideoExporter::run(*work, *m_encoding, cancel, [](double) {});
    QVERIFY2(outcome.written, qPrintable(outcome.error));
    const QString mismatch =
        MediaKinds::mismatch(frameAt(work->target, 0.0, records.path()), upright4by3(), MediaKinds::Quarters::Colour);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestVideoExporter::showExportedThroughTheWindow_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("written") << false;
    QTest::newRow("cancelled at once") << true;
}

// The editor's export: the slides for the seconds chosen, the file asked
// for, the extension added, the export on its own thread.
void TestVideoExporter::showExportedThroughTheWindow()
{
    QFETCH(bool, cancelled);
    ExportFixture fixture;
    QVERIFY(fixture.made);
    QTemporaryDir out;
    ScriptedDialogService dialogs;
    // The save dialog answers with a path without an extension, and the window is expected to add
    // .mp4.
    dialogs.saveFileAnswers << out.filePath("show");
    auto *window = new VideoExportWindow(VideoExportWork::fromShow(fixture.work.showFolder, {}, 0),
                                         out.filePath("suggested"), dialogs);
    window->askSlideTime({"red.png", "green.avi", "blue.png"});
    // At 1 s per slide the three slides give a 3 s video. At 60 s the export is long enough to be
    // cancelled before it ends.
    window->findChild<QSpinBox *>("slideSeconds")->setValue(cancelled ? 60 : 1);
    // Size index 1 must give frames 720 pixels high, as checked below.
    window->findChild<QComboBox *>("size")->setCurrentIndex(1);
    QSignalSpy done(window, &VideoExportWindow::done);
    window->findChild<QPushButton *>("export")->click();
    // The dialog was offered the suggested name with .mp4 added.
    QVERIFY(dialogs.shown.first().defaultText.endsWith("suggested.mp4"));
    // The export runs on its own thread, so the window already reports exporting right after the
    // click.
    QVERIFY(window->isExporting());
    if (cancelled)
        window->findChild<QPushButton *>("cancel")->click();
    // QTRY_COMPARE_WITH_TIMEOUT keeps processing events while it waits up to 120 s for the done
    // signal.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 120000);
    // done carries whether the video was written and the path that was asked for.
    QCOMPARE(done.first().at(0).toBool(), !cancelled);
    QCOMPARE(done.first().at(1).toString(), out.filePath("show.mp4"));
    QCOMPARE(leftIn(out.path()), cancelled ? QStringList() : QStringList{"show.mp4"});
    // Only the save dialog was shown, with no error or question after it.
    QCOMPARE(dialogs.shown.size(), 1);
    if (!cancelled) {
        QByteArray probe;
        QVERIFY(run("ffprobe", {"-v", "error", "-of", "json", "-show_format", "-show_streams", out.filePath("show.mp4")},
                    &probe));
        const QJsonObject read = QJsonDocument::fromJson(probe).object();
        QVERIFY(qAbs(read["format"]["duration"].toString().toDouble() - 3.0) < 0.1);
        QCOMPARE(read["streams"].toArray().first()["height"].toInt(), 720);
    }
    // The window has no parent, so it is closed here rather than owned by anything.
    window->close();
}

void TestVideoExporter::timeLeftFromThePaceSoFar_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("left");
    // Too small a fraction gives -1, meaning unknown. Otherwise the time left follows the pace so
    // far: a quarter done in 10 s leaves 10 * 0.75 / 0.25 = 30 s.
    QTest::newRow("too early to tell") << 0.005 << 2.0 << -1;
    QTest::newRow("half way") << 0.5 << 10.0 << 10;
    QTest::newRow("a quarter") << 0.25 << 10.0 << 30;
    QTest::newRow("done") << 1.0 << 40.0 << 0;
}

void TestVideoExporter::timeLeftFromThePaceSoFar()
{
    QFETCH(double, fraction);
    QFETCH(double, elapsed);
    QFETCH(int, left);
    QCOMPARE(VideoExportJob::secondsLeft(fraction, elapsed), left);
}

// With the widget headers included, QTEST_MAIN creates a QApplication, which the export window
// needs.
QTEST_MAIN(TestVideoExporter)
#include "tst_videoexporter.moc"
