/*
 * Builds LectureTimeline values, either by hand or from a LectureRecord and a list of
 * LectureEvent, then checks what three readers take from them. FrameSchedule picks the millisecond
 * times at which frames are encoded at 30 per second. contentAt says what one moment shows, and
 * VideoChapters names chapters after the slides. sampleTimeline is the shared base, and tests add
 * transitions, movies, covers, overviews or strokes to it field by field. Strokes travel inside
 * events as InkFile text, and inkText and spans turn results into one string each, so a single
 * comparison shows every field.
 */
#include "records/lecturerecord.h"
#include "show/inkfile.h"
#include "videoexport/frameschedule.h"
#include "videoexport/lecturetimeline.h"
#include "videoexport/videochapters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Timeline = LectureTimeline;
using Content = LectureTimeline::Content;

// Two slides of 5 s; the second arrives with a 100 ms transition, a 200 ms
// movie plays on the first from 2 s, the screen goes black from 3 to 4 s
// and the overview is up from 7 to 8 s.
Timeline sampleTimeline()
{
    Timeline timeline;
    // Slides are given with start and end in milliseconds and lie back to back. Only slides and
    // length are set here; each test adds what else it needs.
    timeline.slides = {{1, "a.png", 0, 5000}, {2, "b.png", 5000, 10000}};
    timeline.lengthMs = 10000;
    return timeline;
}

RecordedSlide stay(int position, const QString &name, double seconds)
{
    // Only the position, name and seconds stayed differ between stays. The time is left null, 60
    // is filled in as the allotment, and each stay is left by Next.
    return {position, name, QDateTime(), seconds, 60, RecordedSlide::Left::Next};
}

LectureEvent lectureEvent(LectureEvent::Kind kind, qint64 at, int slide, const QString &value = {}, int length = 0)
{
    return {kind, at, slide, value, length};
}

// A stroke of that colour and as many points, across the picture.
InkStroke line(const QColor &colour, int points)
{
    // The points run along y = 0.5 from x = 0.1 in steps of 0.1, so a three-point stroke ends at x
    // = 0.3.
    InkStroke stroke{colour, 0.01, 0, {}};
    for (int i = 0; i < points; ++i)
        stroke.points << QPointF(0.1 + 0.1 * i, 0.5);
    return stroke;
}

LectureEvent strokeEvent(LectureEvent::Kind kind, qint64 at, int slide, const QColor &colour, int points,
                         int length = 0)
{
    // The stroke travels in the event's value as InkFile text, read as Latin-1.
    return {kind, at, slide, QString::fromLatin1(InkFile::strokeText(line(colour, points))), length};
}

QString inkText(const QList<InkStroke> &ink)
{
    QStringList text;
    for (const InkStroke &stroke : ink)
        text << QStringLiteral("%1:%2").arg(stroke.colour.name()).arg(stroke.points.size());
    return text.join(QLatin1Char(' '));
}

QString spans(const QList<Timeline::Span> &list)
{
    QStringList text;
    for (const Timeline::Span &span : list)
        text << QStringLiteral("%1 %2-%3").arg(span.value).arg(span.startMs).arg(span.endMs);
    return text.join(QStringLiteral(", "));
}

} // namespace

// These declarations let QFETCH carry timelines and contents as test data.
Q_DECLARE_METATYPE(Timeline)
Q_DECLARE_METATYPE(Content)

// A lecture's timeline from its record and events; which frames of its
// video are encoded and what each shows; its chapters.
class TestLectureTimeline : public QObject
{
    Q_OBJECT

private slots:
    void framesOnlyWhereThePictureChanges_data();
    void framesOnlyWhereThePictureChanges();
    void contentAtEachMoment_data();
    void contentAtEachMoment();
    void recordAndEventsMakeTheTimeline();
    void drawingsAsTheyWereDrawn_data();
    void drawingsAsTheyWereDrawn();
    void showTimedSlideBySlide();
    void chaptersNamedAfterTheSlides();
};

void TestLectureTimeline::framesOnlyWhereThePictureChanges_data()
{
    QTest::addColumn<Timeline>("timeline");
    QTest::addColumn<QList<qint64>>("frames");
    Timeline stills = sampleTimeline();
    // With stills only, frames come only where a slide begins.
    QTest::newRow("stays") << stills << QList<qint64>{0, 5000};

    Timeline transition = sampleTimeline();
    transition.transitions = {{1, 12, 5000, 5100}};
    // At 30 per second frames lie 1000/30 ms apart, so the 100 ms transition from 5000 gives 5033
    // and 5066 (truncated) and then its end, 5100.
    QTest::newRow("transition at full rate") << transition << QList<qint64>{0, 5000, 5033, 5066, 5100};

    Timeline movie = sampleTimeline();
    movie.movies = {{"m.avi", 2000, 2100, 0}};
    // The movie gets the same full-rate frames from its start to its end, after which the slides
    // alone need a frame at 5000.
    QTest::newRow("movie at full rate") << movie << QList<qint64>{0, 2000, 2033, 2066, 2100, 5000};

    Timeline covered = sampleTimeline();
    covered.covers = {{"black", 3000, 4000, 1}};
    covered.overviews = {{"open", 7000, 8000, 2}};
    // A cover or an overview needs a frame only where it comes and where it goes.
    QTest::newRow("cover and overview come and go") << covered << QList<qint64>{0, 3000, 4000, 5000, 7000, 8000};

    Timeline atTheEnd = sampleTimeline();
    atTheEnd.covers = {{"white", 9990, 10000, 2}};
    atTheEnd.movies = {{"m.avi", 9950, 10000, 1}};
    // Nothing at or past lengthMs is scheduled. The movie from 9950 gives 9950 and 9983 but not
    // 10016, and the cover gives its start 9990 but not its end 10000.
    QTest::newRow("nothing past the end") << atTheEnd << QList<qint64>{0, 5000, 9950, 9983, 9990};

    Timeline late;
    late.slides = {{3, "c.png", 0, 2000}};
    late.lengthMs = 2000;
    late.transitions = {{0, 4, 0, 40}};
    // A transition on the first slide at 0 ms: 0 is listed once, followed by 33 and the end, 40.
    QTest::newRow("first slide with a transition") << late << QList<qint64>{0, 33, 40};

    Timeline drawn = sampleTimeline();
    drawn.strokes = {{0, line(Qt::red, 3), 1000, 1100, 3000, false}};
    // While the stroke grows from 1000 to 1100 it gets frames at full rate, and it gets a single
    // frame at 3000 when it vanishes.
    QTest::newRow("stroke drawn at full rate, gone at once")
        << drawn << QList<qint64>{0, 1000, 1033, 1066, 1100, 3000, 5000};

    Timeline kept = sampleTimeline();
    // Strokes whose start and end coincide appear whole, needing one frame where each comes (5000,
    // 7000) and one where the blue one goes (8000). The red one lasts to the lecture's end, so no
    // frame is scheduled at 10000.
    kept.strokes = {{1, line(Qt::red, 3), 5000, 5000, 10000, false}, {1, line(Qt::blue, 2), 7000, 7000, 8000, true}};
    QTest::newRow("strokes appearing whole") << kept << QList<qint64>{0, 5000, 7000, 8000};
}

void TestLectureTimeline::framesOnlyWhereThePictureChanges()
{
    QFETCH(Timeline, timeline);
    QFETCH(QList<qint64>, frames);
    const FrameSchedule schedule(timeline, 30);
    QCOMPARE(schedule.frames(), frames);
    // The schedule ends one millisecond before lengthMs, the last moment a frame can show.
    QCOMPARE(schedule.endMs(), timeline.lengthMs - 1);
}

void TestLectureTimeline::contentAtEachMoment_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<Content>("content");
    // In the expected contents, -1 for slide, transition or movie means none, and progress is 1.0
    // when no transition runs.
    QTest::newRow("first slide") << qint64(0) << Content{0, -1, 1.0, -1, 0, {}, false};
    // 2050 is 50 ms into the movie that starts at 2000, so movieMs is 50.
    QTest::newRow("movie playing") << qint64(2050) << Content{0, -1, 1.0, 0, 50, {}, false};
    // A cover keeps the slide index; only the cover's value is added.
    QTest::newRow("black beneath, slide kept") << qint64(3500) << Content{0, -1, 1.0, -1, 0, "black", false};
    QTest::newRow("transition starts") << qint64(5000) << Content{1, 0, 0.0, -1, 0, {}, false};
    // 5050 lies halfway through the 100 ms transition from 5000, so progress is 0.5.
    QTest::newRow("transition halfway") << qint64(5050) << Content{1, 0, 0.5, -1, 0, {}, false};
    // At its end, 5100, the transition is over: its index is -1 again and progress is 1.0.
    QTest::newRow("transition done") << qint64(5100) << Content{1, -1, 1.0, -1, 0, {}, false};
    // 7999 is the last millisecond inside the overview from 7000 to 8000.
    QTest::newRow("overview") << qint64(7999) << Content{1, -1, 1.0, -1, 0, {}, true};
    // At lengthMs, 10000, no slide is shown at all.
    QTest::newRow("after the end") << qint64(10000) << Content{-1, -1, 1.0, -1, 0, {}, false};
}

void TestLectureTimeline::contentAtEachMoment()
{
    QFETCH(qint64, ms);
    QFETCH(Content, content);
    Timeline timeline = sampleTimeline();
    timeline.transitions = {{1, 12, 5000, 5100}};
    timeline.movies = {{"m.avi", 2000, 2200, 0}};
    timeline.covers = {{"black", 3000, 4000, 1}};
    timeline.overviews = {{"open", 7000, 8000, 2}};
    const Content at = timeline.contentAt(ms);
    QCOMPARE(at.slide, content.slide);
    QCOMPARE(at.transition, content.transition);
    QCOMPARE(at.progress, content.progress);
    QCOMPARE(at.movie, content.movie);
    QCOMPARE(at.movieMs, content.movieMs);
    QCOMPARE(at.cover, content.cover);
    QCOMPARE(at.overview, content.overview);
}

// Stays lie back to back; events go with the stay they came with even when
// their rounding puts them a little before it, and what a record leaves
// open ends with its stay or the lecture.
void TestLectureTimeline::recordAndEventsMakeTheTimeline()
{
    LectureRecord record;
    // Stays of 2, 3, 1.5 and 1 s lie back to back, starting at 0, 2000, 5000 and 6500 and ending
    // at 7500.
    record.slides = {stay(1, "a.png", 2.0), stay(2, "m.avi", 3.0), stay(3, "b.png", 1.5), stay(2, "m.avi", 1.0)};
    using Kind = LectureEvent::Kind;
    const QList<LectureEvent> events = {
        lectureEvent(Kind::Transition, 0, 1, "7", 800),
        lectureEvent(Kind::MovieStarted, 1998, 2, "m.avi"),
        lectureEvent(Kind::Clip, 2500, 2, "/s/m.1"),
        lectureEvent(Kind::Clip, 2700, 2, "/s/m.2"),
        lectureEvent(Kind::MovieStopped, 4200, 2, "m.avi"),
        lectureEvent(Kind::Transition, 5001, 3, "9", 4000),
        lectureEvent(Kind::Cover, 5200, 3, "white"),
        lectureEvent(Kind::Cover, 5300, 3, ""),
        lectureEvent(Kind::MovieStarted, 6500, 2, "m.avi"),
        lectureEvent(Kind::Overview, 6800, 2, "open"),
        lectureEvent(Kind::Cover, 9000, 2, "black"),
    };
    const Timeline timeline = Timeline::fromRecord(record, events);
    QCOMPARE(timeline.lengthMs, qint64(7500));
    QCOMPARE(timeline.slides.at(2).startMs, qint64(5000));
    QCOMPARE(timeline.transitions.size(), 2);
    // The first transition keeps its recorded 800 ms, because its 2 s stay is longer.
    QCOMPARE(timeline.transitions.at(0).endMs, qint64(800));
    // The transition sent at 5001 belongs to the stay that starts at 5000, which is the third
    // slide, index 2. It starts at that stay's start, and its 4000 ms are cut at 6500, where the
    // stay ends.
    QCOMPARE(timeline.transitions.at(1).slide, 2);
    QCOMPARE(timeline.transitions.at(1).effect, 9);
    QCOMPARE(timeline.transitions.at(1).startMs, qint64(5000));
    QCOMPARE(timeline.transitions.at(1).endMs, qint64(6500));
    // MovieStarted at 1998 goes with the stay starting at 2000 and starts there. The movie stopped
    // at 4200 keeps that end, and the one started at 6500 is never stopped, so it ends with the
    // lecture at 7500.
    QCOMPARE(spans(timeline.movies), "m.avi 2000-4200, m.avi 6500-7500");
    // Each clip ends where the next one begins, and the last ends with the lecture.
    QCOMPARE(spans(timeline.clips), "/s/m.1 2500-2700, /s/m.2 2700-7500");
    // A Cover event with an empty value ends the cover before it. The black cover at 9000 comes
    // after the lecture's end at 7500, so it leaves no span.
    QCOMPARE(spans(timeline.covers), "white 5200-5300");
    QCOMPARE(spans(timeline.overviews), "open 6800-7500");
}

void TestLectureTimeline::drawingsAsTheyWereDrawn_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("ink");
    QTest::newRow("kept drawing from the slide's start") << qint64(0) << "#00ff00:2";
    // The red stroke at 1000 on position 1 takes 1000 ms for its 4 points, so at 1500 half of
    // them, 2, are drawn, listed after the kept green one.
    QTest::newRow("stroke halfway drawn, over the kept") << qint64(1500) << "#00ff00:2 #ff0000:2";
    // 1999 is 999 ms in, 3.996 of the 4 points, and the row expects all 4.
    QTest::newRow("stroke all but drawn") << qint64(1999) << "#00ff00:2 #ff0000:4";
    // At 3000 the inserted blank page shows only the black stroke drawn on it at 2500. The blue
    // stroke sent for position 2 at 500 came before the blank page existed, so it stays with
    // b.png.
    QTest::newRow("blank page has its own") << qint64(3000) << "#000000:2";
    // At 4500 b.png, now position 3, shows its yellow kept stroke followed by the blue one drawn
    // while it was still position 2.
    QTest::newRow("drawn before a page came, moved on with its slide") << qint64(4500) << "#ffff00:2 #0000ff:2";
    // Each StrokeTakenBack removes the stroke drawn last: the blue one at 5000, then the yellow
    // kept one at 6000.
    QTest::newRow("taken back: the last drawn") << qint64(5500) << "#ffff00:2";
    QTest::newRow("taken back again: the kept") << qint64(6500) << "";
    // At 8500 a.png shows again, and DrawingCleared on position 1 at 7000 has removed its green
    // and red strokes.
    QTest::newRow("cleared from another slide") << qint64(8500) << "";
}

// A lecture on a.png, a blank page put in before b.png, b.png, a.png
// again. b.png was drawn on (from the presenter view) while it was still
// the second slide.
void TestLectureTimeline::drawingsAsTheyWereDrawn()
{
    QFETCH(qint64, ms);
    QFETCH(QString, ink);
    LectureRecord record;
    record.slides = {stay(1, "a.png", 2.0), stay(2, "Blank page 1.png", 2.0), stay(3, "b.png", 4.0),
                     stay(1, "a.png", 1.0)};
    using Kind = LectureEvent::Kind;
    const QList<LectureEvent> events = {
        strokeEvent(Kind::KeptStroke, 0, 1, Qt::green, 2),
        strokeEvent(Kind::Stroke, 500, 2, Qt::blue, 2),
        strokeEvent(Kind::Stroke, 1000, 1, Qt::red, 4, 1000),
        lectureEvent(Kind::BlankPage, 2000, 2, "Blank page 1.png"),
        strokeEvent(Kind::Stroke, 2500, 2, Qt::black, 2),
        strokeEvent(Kind::KeptStroke, 4000, 3, Qt::yellow, 2),
        lectureEvent(Kind::StrokeTakenBack, 5000, 3),
        lectureEvent(Kind::StrokeTakenBack, 6000, 3),
        lectureEvent(Kind::DrawingCleared, 7000, 1),
    };
    const Timeline timeline = Timeline::fromRecord(record, events);
    QCOMPARE(inkText(timeline.contentAt(ms).ink), ink);
    // Only the stay that the BlankPage event named is marked as a blank page.
    QCOMPARE(timeline.slides.at(1).blankPage, true);
    QCOMPARE(timeline.slides.at(2).blankPage, false);
}

void TestLectureTimeline::showTimedSlideBySlide()
{
    const QStringList names = {"a.png", "t.txt", "m.avi", "b.png"};
    const Timeline timeline = Timeline::fromSlides(
        names, {10, 10, 10, 0}, [](int slide) { return slide + 5; }, [](int effect) { return effect * 100; });
    QCOMPARE(timeline.slides.size(), 3);
    QCOMPARE(timeline.lengthMs, qint64(30000));
    QCOMPARE(timeline.transitions.size(), 1);
    QCOMPARE(timeline.transitions.first().effect, 5);
    QCOMPARE(timeline.transitions.first().endMs, qint64(500));
    // The movie slide gets a movie span over its own stay.
    QCOMPARE(spans(timeline.movies), "m.avi 20000-30000");
}

void TestLectureTimeline::chaptersNamedAfterTheSlides()
{
    QTemporaryDir show;
    QFile text(show.filePath("title.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Background picture:none\r\nCaption  Listening to the Heart\r\n");
    text.close();
    Timeline timeline;
    // empty.png starts and ends at 9000, and the expected list gives it no chapter.
    timeline.slides = {{1, "title.txt", 0, 4000}, {2, "pics/heart.jpg", 4000, 9000}, {3, "empty.png", 9000, 9000}};
    const QList<VideoChapter> chapters = VideoChapters::of(timeline, show.path() + "/");
    // The text slide takes its title from the Caption line, and the picture is named by its file
    // name without its folder.
    const QList<VideoChapter> expected = {{0, 4000, "Listening to the Heart"}, {4000, 9000, "heart.jpg"}};
    QCOMPARE(chapters, expected);
}

// QTEST_GUILESS_MAIN uses a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestLectureTimeline)
#include "tst_lecturetimeline.moc"
