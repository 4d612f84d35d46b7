/*
 * Drives SlideSequence through a Presentation fixture that writes a show list into a temporary
 * folder, then checks the SharedState fields it updates and the calls and slides recorded by
 * RecordingSlideDisplay. Other tests cover EffectList, its hundred drawn transition numbers and
 * their speeds, and how a slide index picks one of them. Each test builds its own Presentation and
 * calls start() before next(), previous() or walk(). A jump is requested by setting StartAtPending
 * and StartAtSlide in the state before the next move. init pins TimeOfDay to a constant, so
 * lecture timing never depends on the real clock.
 */
#include "recordingslidedisplay.h"

#include "platform/timeofday.h"
#include "presentation/lecturetiming.h"
#include "widgets/progressbar.h"
#include "presentation/slidesequence.h"
#include "state/sharedstate.h"
#include "show/showlist.h"
#include "show/slidetransition.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"
#include "transitions/transitiontiming.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A presentation over a show list written into a temporary show folder.
struct Presentation
{
    explicit Presentation(const QStringList &names)
    {
        // ShowDir ends in a separator, so slide names are appended to it directly, as the expected
        // paths in the tests are.
        state.ShowDir = folder.path() + QDir::separator();
        state.ShowFile = state.ShowDir + QStringLiteral("show");
        QFile file(state.ShowFile);
        // The list is written once here, and a test can still repoint ShowFile before start() to
        // give the show an unreadable list.
        if (file.open(QIODevice::WriteOnly))
            file.write(EncodeShowList(names));
        // Under the constant clock set in init, this end time is the same in every test.
        state.LectureEnd = TimeOfDay::now() + LectureTiming::LectureSeconds;
    }

    void start() { sequence.start(42); }

    // Calls next() steps times and records CurrentSlide after each move, so the returned list
    // shows wrapping and jumps in order.
    QList<int> walk(int steps)
    {
        QList<int> visited;
        for (int step = 0; step < steps; ++step) {
            sequence.next();
            visited << state.CurrentSlide;
        }
        return visited;
    }

    // timing and sequence hold references to members declared above them, and members are built in
    // declaration order, so moving those two up would hand them objects not yet constructed.
    QTemporaryDir folder;
    SharedState state;
    RecordingSlideDisplay display;
    ProgressBar bar;
    QLabel label;
    LectureTiming timing{state, bar, label};
    ScriptedDialogService dialogs;
    SlideSequence sequence{state, display, timing, dialogs};
};

// Names the slides slide0.jpg, slide1.jpg and so on, so a slide's index can be read from its
// expected path.
QStringList pictures(int count)
{
    QStringList names;
    for (int index = 0; index < count; ++index)
        names << QStringLiteral("slide%1.jpg").arg(index);
    return names;
}

} // namespace

class TestSlideSequence : public QObject
{
    Q_OBJECT

private slots:
    // Every test sees the same time of day, and cleanup passes an empty source to restore the
    // default.
    void init() { TimeOfDay::setSource([] { return 36000.0f; }); }
    void cleanup() { TimeOfDay::setSource({}); }

    void effectListIsHundredDistinctAllowedNumbers();
    void effectListFollowsItsSeed();
    void startShowsFirstSlideInOrder();
    void nextWrapsAfterLastSlide();
    void previousOnFirstSlideKeepsItAndTheBudget();
    void jumpRequest_data();
    void jumpRequest();
    void effectForSlideIndex_data();
    void effectForSlideIndex();
    void speedFollowsDrawnNumber_data();
    void speedFollowsDrawnNumber();
    void previewShowsEverySlideWithoutTransition();
    void aSlidesOwnTransitionTakesThePlaceOfTheDrawnOne();
    void slideKinds_data();
    void slideKinds();
    void slidesListedInAnotherCaseAreFound_data();
    void slidesListedInAnotherCaseAreFound();
    void movieKeepsLastPicturePath();
    void longShowIsShownWhole();
    void overlongShowIsCutAndToldOnce();
    void unreadableShowListStartsEmptyAndSaysWhich();
};

void TestSlideSequence::effectListIsHundredDistinctAllowedNumbers()
{
    // For several seeds, the list must hold EffectList::Size distinct numbers, all from 0 to 112
    // and none of the five excluded ones. The QSet size catches any duplicate.
    for (quint32 seed : {1u, 2u, 99u, 123456u}) {
        QRandomGenerator random(seed);
        EffectList list;
        list.build(random);
        const QList<int> &entries = list.entries();
        QCOMPARE(entries.size(), EffectList::Size);
        QCOMPARE(QSet<int>(entries.begin(), entries.end()).size(), EffectList::Size);
        for (int effect : entries) {
            QVERIFY(effect >= 0 && effect <= 112);
            QVERIFY2(!QList<int>({12, 46, 48, 51, 55}).contains(effect), qPrintable(QString::number(effect)));
        }
    }
}

void TestSlideSequence::effectListFollowsItsSeed()
{
    auto listFor = [](quint32 seed) {
        QRandomGenerator random(seed);
        EffectList list;
        list.build(random);
        return list.entries();
    };
    // The same seed must rebuild the same list and a different seed a different one, which keeps
    // runs repeatable.
    QCOMPARE(listFor(7), listFor(7));
    QVERIFY(listFor(7) != listFor(8));
}

void TestSlideSequence::startShowsFirstSlideInOrder()
{
    Presentation show(pictures(3));
    show.start();
    // start() must drive the display in exactly this order. The first slide shows with effect 0,
    // and SlidesLeft counts the slides after the current one.
    QCOMPARE(show.display.calls,
             QStringList({"backdrop", "hidePicture", "pictureWindow", "begin", "picture"}));
    QCOMPARE(show.state.SlideCount, 3);
    QCOMPARE(show.state.CurrentSlide, 0);
    QCOMPARE(show.state.SlidesLeft, 2);
    QCOMPARE(show.state.ToolbarHidden, 1);
    QCOMPARE(show.display.shown.last().path, show.state.ShowDir + "slide0.jpg");
    QCOMPARE(show.display.shown.last().effect, 0);
    // start() also makes the show folder the working directory.
    QCOMPARE(QDir::currentPath() + QDir::separator(), show.state.ShowDir);
}

void TestSlideSequence::nextWrapsAfterLastSlide()
{
    Presentation show(pictures(3));
    show.start();
    // From index 0, four moves over three slides run 1 and 2, then wrap to 0 and 1, leaving one
    // slide after index 1.
    QCOMPARE(show.walk(4), QList<int>({1, 2, 0, 1}));
    QCOMPARE(show.state.SlidesLeft, 1);
}

void TestSlideSequence::previousOnFirstSlideKeepsItAndTheBudget()
{
    Presentation show(pictures(3));
    show.start();
    // A pending jump is set to show that previous() on the first slide neither uses nor clears it.
    show.state.StartAtPending = 1;
    show.state.StartAtSlide = 3;
    const qsizetype shownBefore = show.display.shown.size();
    show.sequence.previous();
    QCOMPARE(show.state.CurrentSlide, 0);
    QCOMPARE(show.state.SlidesLeft, 2);
    QCOMPARE(show.display.shown.size(), shownBefore);
    QCOMPARE(show.state.StartAtPending, 1);

    // After two moves the show stands at index 2, so previous() goes back to 1 and SlidesLeft
    // rises from 0 to 1.
    show.state.StartAtPending = 0;
    show.walk(2);
    show.sequence.previous();
    QCOMPARE(show.state.CurrentSlide, 1);
    QCOMPARE(show.state.SlidesLeft, 1);
}

void TestSlideSequence::jumpRequest_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");
    // StartAtSlide counts from one: target 5 lands on index 4 whichever way the move goes, target
    // 0 lands on index 0, and target 12 lands on the last index, 11.
    QTest::newRow("next to slide 5") << 0 << 5 << true << 4;
    QTest::newRow("previous to slide 5") << 8 << 5 << false << 4;
    QTest::newRow("previous to slide 5 from slide 2") << 1 << 5 << false << 4;
    QTest::newRow("next to slide 0 is the first") << 6 << 0 << true << 0;
    QTest::newRow("previous to slide 0 is the first") << 6 << 0 << false << 0;
    QTest::newRow("next to the last slide") << 2 << 12 << true << 11;
}

void TestSlideSequence::jumpRequest()
{
    QFETCH(int, from);
    QFETCH(int, target);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    Presentation show(pictures(12));
    show.start();
    show.walk(from);
    show.state.StartAtPending = 1;
    show.state.StartAtSlide = std::int16_t(target);
    // Either move honours the pending jump instead of stepping.
    forward ? show.sequence.next() : show.sequence.previous();
    QCOMPARE(show.state.CurrentSlide, expected);
    QCOMPARE(show.state.StartAtPending, 0);
    QCOMPARE(show.display.shown.last().path, show.state.ShowDir + QStringLiteral("slide%1.jpg").arg(expected));
    // The request applies once.
    show.sequence.next();
    QCOMPARE(show.state.CurrentSlide, (expected + 1) % 12);
}

void TestSlideSequence::effectForSlideIndex_data()
{
    QTest::addColumn<int>("slide");
    QTest::addColumn<int>("listIndex");
    // The rows trace slide s to entry (s - 1) % 100: 100 takes 99, 199 takes 98, and 201 and 301
    // take 0. Slide 0, the hundreds from 200 up and slides past 1000 take no entry and show effect
    // 0.
    QTest::newRow("title slide") << 0 << -1;
    QTest::newRow("1 takes the first") << 1 << 0;
    QTest::newRow("100 takes the last") << 100 << 99;
    QTest::newRow("101 starts again") << 101 << 0;
    QTest::newRow("199") << 199 << 98;
    QTest::newRow("200 has none") << 200 << -1;
    QTest::newRow("201") << 201 << 0;
    QTest::newRow("300 has none") << 300 << -1;
    QTest::newRow("301") << 301 << 0;
    QTest::newRow("399") << 399 << 98;
    QTest::newRow("400 has none") << 400 << -1;
    QTest::newRow("1000 has none") << 1000 << -1;
    QTest::newRow("beyond 1000 has none") << 1400 << -1;
}

void TestSlideSequence::effectForSlideIndex()
{
    QFETCH(int, slide);
    QFETCH(int, listIndex);
    Presentation show(pictures(1500));
    show.start();
    // Setting CurrentSlide directly puts the show one before the slide under test, so a single
    // next() reaches it without walking.
    show.state.CurrentSlide = std::int16_t(slide - 1);
    show.sequence.next();
    QCOMPARE(show.state.CurrentSlide, slide);
    // Where no entry applies, both the effect and the speed must be those of effect 0.
    const int expected = listIndex < 0 ? 0 : show.sequence.effects().entries().at(listIndex);
    QCOMPARE(show.display.shown.last().effect, expected);
    QCOMPARE(show.display.shown.last().speed, EffectList::speedFor(expected));
}

void TestSlideSequence::speedFollowsDrawnNumber_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    // The rows probe the edges: 24 to 25 and 80 to 90 give speed 50, while their neighbours 23,
    // 26, 79 and 91 and the ends 0 and 112 give 5.
    QTest::newRow("0") << 0 << 5;
    QTest::newRow("23") << 23 << 5;
    QTest::newRow("24") << 24 << 50;
    QTest::newRow("25") << 25 << 50;
    QTest::newRow("26") << 26 << 5;
    QTest::newRow("79") << 79 << 5;
    QTest::newRow("80") << 80 << 50;
    QTest::newRow("85") << 85 << 50;
    QTest::newRow("90") << 90 << 50;
    QTest::newRow("91") << 91 << 5;
    QTest::newRow("112") << 112 << 5;
}

void TestSlideSequence::speedFollowsDrawnNumber()
{
    QFETCH(int, effect);
    QFETCH(int, speed);
    QCOMPARE(EffectList::speedFor(effect), speed);
}

void TestSlideSequence::previewShowsEverySlideWithoutTransition()
{
    Presentation show(pictures(101));
    show.state.PreviewMode = 1;
    show.start();
    show.walk(100);
    const QList<int> &entries = show.sequence.effects().entries();
    // At least one drawn entry must have speed 50, or else the per-slide speed check below could
    // pass with a default speed.
    QVERIFY(std::any_of(entries.begin(), entries.end(), [](int e) { return EffectList::speedFor(e) == 50; }));
    for (int slide = 1; slide <= 100; ++slide) {
        const RecordingSlideDisplay::Shown &shown = show.display.shown.at(slide);
        // Preview shows effect 0 for each slide, yet it keeps the speed of the entry that slide
        // would have drawn, entry slide - 1.
        QCOMPARE(shown.effect, 0);
        QCOMPARE(shown.speed, EffectList::speedFor(entries.at(slide - 1)));
    }
}

// The title slide, which never draws one, and a movie take theirs too; a
// slide without a file of its own keeps the drawn effect.
void TestSlideSequence::aSlidesOwnTransitionTakesThePlaceOfTheDrawnOne()
{
    Presentation show({QStringLiteral("Title.jpg"), QStringLiteral("drawn.jpg"), QStringLiteral("clip.mp4"),
                       QStringLiteral("cut.jpg")});
    const QString showDir = show.state.ShowDir;
    // The transition is written under title.JPG while the list says Title.jpg, so it must be found
    // regardless of case.
    QVERIFY(SlideTransition::write(showDir, QStringLiteral("title.JPG"), {45, 1000}));
    QVERIFY(SlideTransition::write(showDir, QStringLiteral("clip.mp4"), {1, 500}));
    QVERIFY(SlideTransition::write(showDir, QStringLiteral("cut.jpg"), {0, 0}));
    show.start();
    show.walk(3);
    const QList<RecordingSlideDisplay::Shown> &shown = show.display.shown;
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(0).effect, 45);
    // A stored duration in milliseconds becomes a speed through paceForDurationMs. For the movie,
    // the speed is converted back and must give its 500 ms again.
    QCOMPARE(shown.at(0).speed, TransitionTiming::paceForDurationMs(45, 1000));
    const int drawn = show.sequence.effects().entries().at(0);
    QCOMPARE(shown.at(1).effect, drawn);
    QCOMPARE(shown.at(1).speed, EffectList::speedFor(drawn));
    QCOMPARE(int(shown.at(2).kind), int(RecordingSlideDisplay::Shown::Kind::Movie));
    QCOMPARE(shown.at(2).effect, 1);
    QCOMPARE(TransitionTiming::durationMs(1, shown.at(2).speed), 500);
    // The stored effect 0 for cut.jpg replaces the drawn one.
    QCOMPARE(shown.at(3).effect, 0);
}

void TestSlideSequence::slideKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("targa");
    using Kind = RecordingSlideDisplay::Shown::Kind;
    // Text is recognised by a txt ending in any case, even without a dot, and only a tga ending
    // sets the targa flag.
    QTest::newRow("text") << "intro.Txt" << int(Kind::Text) << false;
    QTest::newRow("text without a dot") << "introtxt" << int(Kind::Text) << false;
    QTest::newRow("movie") << "clip.avi" << int(Kind::Movie) << false;
    QTest::newRow("targa") << "scan.TGA" << int(Kind::Picture) << true;
    QTest::newRow("picture") << "photo.jpg" << int(Kind::Picture) << false;
}

void TestSlideSequence::slideKinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, targa);
    // The slide stands at index 1 so that pictures and movies would take a
    // transition; a text slide never does.
    Presentation show({QStringLiteral("first.jpg"), name});
    show.start();
    show.sequence.next();
    const RecordingSlideDisplay::Shown &shown = show.display.shown.last();
    QCOMPARE(int(shown.kind), kind);
    QCOMPARE(shown.targa, targa);
    using Kind = RecordingSlideDisplay::Shown::Kind;
    if (shown.kind == Kind::Text) {
        // A text slide keeps the bare listed name, not a path in the show folder.
        QCOMPARE(shown.path, name);
    } else {
        QCOMPARE(shown.path, show.state.ShowDir + name);
        // At index 1, a picture or a movie takes the first drawn entry.
        QCOMPARE(shown.effect, show.sequence.effects().entry(0));
    }
    // CurrentSlidePath moves only to pictures, so after a text or movie slide it still names
    // first.jpg.
    const QString expectedPath = show.state.ShowDir
                                 + (shown.kind == Kind::Picture ? name : QStringLiteral("first.jpg"));
    QCOMPARE(show.state.CurrentSlidePath, expectedPath);
}

void TestSlideSequence::slidesListedInAnotherCaseAreFound_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("shown");
    // The shown path uses the name as it is on disk. If no file matches in any case, the listed
    // name is kept.
    QTest::newRow("picture") << "Heart.JPG" << "heart.jpg" << "heart.jpg";
    QTest::newRow("targa") << "scan.tga" << "SCAN.TGA" << "SCAN.TGA";
    QTest::newRow("movie") << "Clip.AVI" << "clip.avi" << "clip.avi";
    QTest::newRow("missing file keeps the listed name") << "Gone.jpg" << "other.jpg" << "Gone.jpg";
}

void TestSlideSequence::slidesListedInAnotherCaseAreFound()
{
    QFETCH(QString, listed);
    QFETCH(QString, onDisk);
    QFETCH(QString, shown);
    Presentation show({listed});
    // Only the case of the file on disk differs from the listed name.
    QVERIFY(TestFiles::write(show.state.ShowDir + onDisk, "slide"));
    show.start();
    QCOMPARE(show.display.shown.last().path, show.state.ShowDir + shown);
}

void TestSlideSequence::movieKeepsLastPicturePath()
{
    Presentation show({"a.jpg", "b.jpg", "c.avi", "d.txt"});
    show.start();
    show.walk(3);
    QCOMPARE(show.state.CurrentSlide, 3);
    // Neither the movie nor the text slide replaced the path of b.jpg, the last picture shown.
    QCOMPARE(show.state.CurrentSlidePath, show.state.ShowDir + "b.jpg");
}

void TestSlideSequence::longShowIsShownWhole()
{
    Presentation show(pictures(1500));
    show.start();
    // 1500 slides fit whole with no dialog, and the walk wraps from the last index to 0.
    QCOMPARE(show.state.SlideCount, 1500);
    QVERIFY(show.dialogs.shown.isEmpty());
    show.state.CurrentSlide = 1498;
    QCOMPARE(show.walk(2), QList<int>({1499, 0}));
}

void TestSlideSequence::overlongShowIsCutAndToldOnce()
{
    Presentation show(pictures(SlideSequence::MostSlides + 5));
    show.start();
    // The list is cut to MostSlides, and a single dialog names that limit.
    QCOMPARE(int(show.state.SlideCount), SlideSequence::MostSlides);
    QCOMPARE(show.state.SlideNames.size(), SlideSequence::MostSlides);
    QCOMPARE(show.dialogs.shown.size(), 1);
    QVERIFY(show.dialogs.shown.first().text.contains(QString::number(SlideSequence::MostSlides)));
    show.state.CurrentSlide = SlideSequence::MostSlides - 2;
    QCOMPARE(show.walk(2), QList<int>({SlideSequence::MostSlides - 1, 0}));
    // Wrapping past the cut end does not show the dialog again.
    QCOMPARE(show.dialogs.shown.size(), 1);
}

void TestSlideSequence::unreadableShowListStartsEmptyAndSaysWhich()
{
    Presentation show(pictures(3));
    show.state.ShowFile = show.state.ShowDir + QStringLiteral("missing list");
    show.start();
    QCOMPARE(show.dialogs.shown.size(), 1);
    QVERIFY(show.dialogs.shown.first().text.contains(show.state.ShowFile));
    // With no list the show has no slides: SlidesLeft is -1, and the only picture path shown is
    // the bare show folder.
    QCOMPARE(show.state.SlideCount, 0);
    QCOMPARE(show.state.CurrentSlide, 0);
    QCOMPARE(show.state.SlidesLeft, -1);
    QCOMPARE(show.display.shown.last().path, show.state.ShowDir);
    // next() on an empty show stays at index 0.
    show.sequence.next();
    QCOMPARE(show.state.CurrentSlide, 0);
}

QTEST_MAIN(TestSlideSequence)
#include "tst_slidesequence.moc"
