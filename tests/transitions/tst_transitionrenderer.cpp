/*
 * Checks the transition renderer and its timing against the list of effect numbers. Each
 * data-driven test runs over every number from EffectNumbers::aroundTheTable plus 1000. A number
 * without a transition must act as a plain cut, and one with a transition must draw real
 * in-between frames. Frames from one TransitionRenderer object are compared with frameAt, which
 * draws each frame alone, to show that earlier calls do not change a frame. Two gradient pictures
 * serve as the old and new picture throughout.
 */
#include "support/effectnumbers.h"
#include "transitions/effecttable.h"
#include "transitions/transitionrenderer.h"
#include "transitions/transitiontiming.h"

#include <QPainter>
#include <QTest>

namespace {

// At this size every channel of both gradients stays within 0..255: the upward red reaches 95 * 2
// = 190 and green 71 * 3 = 213.
const QSize kSize(96, 72);

// Two pictures that differ in every pixel and are not symmetric, so a
// mirrored or shifted drawing shows.
QImage gradient(const QSize &size, bool upward)
{
    // QImage leaves new pixel data uninitialised; the loops below set every pixel, so none of it
    // shows.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, upward ? qRgb(x * 2, y * 3, 40) : qRgb(250 - y * 2, 60 + x, 200 + (x % 7)));
    return image;
}

// QTest::addRow formats the row name printf-style, so each row is named after its number.
void addEveryNumber()
{
    QTest::addColumn<int>("effect");
    for (int number : EffectNumbers::aroundTheTable())
        QTest::addRow("effect %d", number) << number;
    QTest::addRow("effect 1000") << 1000;
}

} // namespace

class TestTransitionRenderer : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsExactlyTheTransitionNumbers_data() { addEveryNumber(); }
    void tableHoldsExactlyTheTransitionNumbers();
    void startsOnTheOldAndEndsOnTheNewPicture_data() { addEveryNumber(); }
    void startsOnTheOldAndEndsOnTheNewPicture();
    void framesInAnyOrderMatchFramesDrawnAlone_data() { addEveryNumber(); }
    void framesInAnyOrderMatchFramesDrawnAlone();
    void lastsWithinBoundsAndFiveIsTheSlowerPace_data() { addEveryNumber(); }
    void lastsWithinBoundsAndFiveIsTheSlowerPace();
    void paceIsTheOneNearestAWantedDuration_data();
    void paceIsTheOneNearestAWantedDuration();
    void oldPictureOfAnotherSizeSitsTopLeftOnBlack();
    void largeFramesDrawnInBandsAreWhole_data();
    void largeFramesDrawnInBandsAreWhole();
};

void TestTransitionRenderer::tableHoldsExactlyTheTransitionNumbers()
{
    QFETCH(int, effect);
    // The table and EffectNumbers must agree both ways, so a number missing from the table, or one
    // the table has in excess, fails here.
    QCOMPARE(EffectTable::hasTransition(effect), EffectNumbers::hasTransition(effect));
    if (EffectNumbers::hasTransition(effect)) {
        // The entry found for a number must carry that same number, so an entry filed under the
        // wrong key shows.
        QCOMPARE(EffectTable::find(effect)->number, effect);
        QVERIFY(EffectTable::numbers().contains(effect));
    }
}

void TestTransitionRenderer::startsOnTheOldAndEndsOnTheNewPicture()
{
    QFETCH(int, effect);
    const QImage from = gradient(kSize, true);
    const QImage to = gradient(kSize, false);
    TransitionRenderer renderer(from, to, effect);
    // Progress 0 must give the old picture exactly and progress 1 the new one, for every number
    // including those without a transition.
    QCOMPARE(renderer.render(0.0), from);
    const QImage middle = renderer.render(0.5);
    QCOMPARE(renderer.render(1.0), to);
    if (EffectNumbers::hasTransition(effect)) {
        QVERIFY(middle != from);
        QVERIFY(middle != to);
    } else {
        // Without a transition the change is a cut: at half-way the frame is already the new
        // picture.
        QCOMPARE(middle, to);
    }
}

void TestTransitionRenderer::framesInAnyOrderMatchFramesDrawnAlone()
{
    QFETCH(int, effect);
    const QImage from = gradient(kSize, true);
    const QImage to = gradient(kSize, false);
    TransitionRenderer renderer(from, to, effect);
    // The progresses go back and forth, for example 0.7 then 0.2, so anything carried over from
    // the previous frame would make a frame differ from frameAt's.
    for (const qreal progress : {0.1, 0.35, 0.7, 0.2, 0.95, 0.6})
        QCOMPARE(renderer.render(progress), TransitionRenderer::frameAt(from, to, effect, progress));
}

void TestTransitionRenderer::lastsWithinBoundsAndFiveIsTheSlowerPace()
{
    QFETCH(int, effect);
    const int slow = TransitionTiming::durationMs(effect, 5);
    const int fast = TransitionTiming::durationMs(effect, 50);
    // Numbers without a transition last 0 ms at any pace.
    if (!EffectNumbers::hasTransition(effect)) {
        QCOMPARE(slow, 0);
        QCOMPARE(fast, 0);
        return;
    }
    for (const int duration : {slow, fast}) {
        QVERIFY(duration >= TransitionTiming::kShortestMs);
        QVERIFY(duration <= TransitionTiming::kLongestMs);
    }
    // A pace of 5 must last longer than a pace of 50, so a lower pace means a slower transition.
    QVERIFY(slow > fast);
}

void TestTransitionRenderer::paceIsTheOneNearestAWantedDuration_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("wantedMs");
    QTest::addColumn<int>("lastsMs");
    QTest::addColumn<int>("toleranceMs");
    // Each row gives the effect, the wanted length, the expected length and a tolerance. The
    // tolerance allows for paces being whole numbers from 1 to 500, so the nearest pace can miss
    // the wanted length by a few ms.
    QTest::newRow("fade in 0.7 s") << 45 << 700 << 700 << 10;
    QTest::newRow("wipe in 1 s") << 1 << 1000 << 1000 << 15;
    QTest::newRow("three sweeps in 2 s") << 24 << 2000 << 2000 << 40;
    // A wanted length shorter than any pace can give must yield exactly kShortestMs. One longer
    // than any pace can give must yield exactly what pace 1 gives.
    QTest::newRow("quicker than any: the shortest") << 45 << 100 << TransitionTiming::kShortestMs << 0;
    QTest::newRow("slower than any: the slowest pace") << 45 << 9000 << TransitionTiming::durationMs(45, 1) << 0;
    QTest::newRow("no transition") << 12 << 700 << 0 << 0;
}

void TestTransitionRenderer::paceIsTheOneNearestAWantedDuration()
{
    QFETCH(int, effect);
    QFETCH(int, wantedMs);
    QFETCH(int, lastsMs);
    QFETCH(int, toleranceMs);
    const int pace = TransitionTiming::paceForDurationMs(effect, wantedMs);
    QVERIFY(pace >= 1 && pace <= 500);
    // On failure the message prints the length the chosen pace actually gives.
    QVERIFY2(std::abs(TransitionTiming::durationMs(effect, pace) - lastsMs) <= toleranceMs,
             qPrintable(QString::number(TransitionTiming::durationMs(effect, pace))));
}

void TestTransitionRenderer::oldPictureOfAnotherSizeSitsTopLeftOnBlack()
{
    const QImage small = gradient(QSize(40, 30), true);
    const QImage to = gradient(kSize, false);
    // Effect 1 at progress 0 shows only the old picture, so this frame shows where the 40 by 30
    // picture is placed in a 96 by 72 frame. Its pixels keep their own coordinates, as at (10,
    // 10), and the frame is black where the picture does not reach, as at (60, 50).
    const QImage first = TransitionRenderer::frameAt(small, to, 1, 0.0);
    QCOMPARE(first.size(), kSize);
    QCOMPARE(first.pixel(10, 10), small.pixel(10, 10));
    QCOMPARE(first.pixel(60, 50), qRgb(0, 0, 0));
}

void TestTransitionRenderer::largeFramesDrawnInBandsAreWhole_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QRgb>("halfway");
    // Each row names the single colour that must fill the whole frame at progress 0.5.
    QTest::addRow("fade through black") << 47 << qRgb(0, 0, 0);
    QTest::addRow("fade through white") << 49 << qRgb(255, 255, 255);
}

// Beyond full HD a frame is drawn in bands of rows on several threads; a
// fade through a plain colour shows that colour alone at half-way, so a band
// left out or drawn twice shows as a stray pixel.
void TestTransitionRenderer::largeFramesDrawnInBandsAreWhole()
{
    QFETCH(int, effect);
    QFETCH(QRgb, halfway);
    // Both sides are beyond full HD.
    const QSize size(2561, 1443);
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(halfway);
    TransitionRenderer renderer(gradient(size, true), gradient(size, false), effect);
    QCOMPARE(renderer.render(0.5), plain);
    // At a quarter of the way the frame must not yet be plain, so returning the plain colour at
    // every progress fails.
    QVERIFY(renderer.render(0.25) != plain);
}

// QTEST_MAIN creates the application object and runs the private slots in order, each _data slot
// before its test.
QTEST_MAIN(TestTransitionRenderer)
#include "tst_transitionrenderer.moc"
