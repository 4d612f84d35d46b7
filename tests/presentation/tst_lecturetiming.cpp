/*
 * Tests how LectureTiming shares a lecture hour among the slides still to come. It shows each
 * slide's allotment on a progress bar and a label, and writes SlidesLeft and SecondsLeft into the
 * shared state. Budget installs a test-controlled clock, starts the hour at a given time and sets
 * the slide count. showSlide then sets the current slide and calls afterNext, as moving to a slide
 * does.
 */
#include "platform/timeofday.h"
#include "presentation/lecturetiming.h"
#include "widgets/progressbar.h"
#include "state/sharedstate.h"

#include <QLabel>
#include <QTest>

namespace {

struct Budget
{
    Budget(float start, int slides)
    {
        // The clock is installed before startLectureHour, so the hour starts at the chosen time.
        TimeOfDay::setSource([this] { return now; });
        now = start;
        LectureTiming::startLectureHour(state);
        state.SlideCount = std::int16_t(slides);
        state.CurrentSlide = 0;
    }
    ~Budget() { TimeOfDay::setSource({}); }

    void showSlide(int index)
    {
        state.CurrentSlide = std::int16_t(index);
        timing.afterNext();
    }

    float now = 0;
    SharedState state;
    ProgressBar bar;
    QLabel label;
    // timing is declared last, so state, bar and label exist when it is built from them.
    LectureTiming timing{state, bar, label};
};

} // namespace

class TestLectureTiming : public QObject
{
    Q_OBJECT

private slots:
    void allotmentAfterNext_data();
    void allotmentAfterNext();
    void previousGivesBackASlide();
    void usedUpHourKeepsLastAllotment();
    void tickFillsUntilFull();
    void countsDownOverMidnight_data();
    void countsDownOverMidnight();
};

void TestLectureTiming::allotmentAfterNext_data()
{
    QTest::addColumn<int>("slide");
    QTest::addColumn<float>("elapsed");
    QTest::addColumn<int>("slidesLeft");
    QTest::addColumn<int>("allotment");
    // Ten slides, on the first: 3600 / 9 = 400.
    QTest::newRow("first of ten, full hour") << 0 << 0.0f << 9 << 400;
    // Index 4 after 1000 s: 2600 / 5 = 520.
    QTest::newRow("fifth of ten after 1000 s") << 4 << 1000.0f << 5 << 520;
    // The last slide has none after it and gets all of 599.5 seconds, shown as 599.
    QTest::newRow("last slide takes what is left") << 9 << 3000.5f << 0 << 599;
}

void TestLectureTiming::allotmentAfterNext()
{
    QFETCH(int, slide);
    QFETCH(float, elapsed);
    QFETCH(int, slidesLeft);
    QFETCH(int, allotment);
    Budget budget(36000, 10);
    budget.now += elapsed;
    budget.showSlide(slide);
    QCOMPARE(budget.state.SlidesLeft, slidesLeft);
    QCOMPARE(budget.state.SecondsLeft, 3600 - elapsed);
    QCOMPARE(budget.bar.maximum(), allotment);
    QCOMPARE(budget.label.text(), QString::number(allotment));
    // Each new slide starts with an empty bar.
    QCOMPARE(budget.bar.value(), 0);
}

void TestLectureTiming::previousGivesBackASlide()
{
    Budget budget(36000, 10);
    budget.showSlide(1);
    QCOMPARE(budget.state.SlidesLeft, 8);
    // Slide 1 of 10: 3600 / 8 = 450.
    QCOMPARE(budget.label.text(), "450");
    budget.now += 600;
    // Previous counts one more slide to come: 3000 / 9 = 333.3, shown as 333.
    budget.timing.afterPrevious();
    QCOMPARE(budget.state.SlidesLeft, 9);
    QCOMPARE(budget.label.text(), "333");
}

void TestLectureTiming::usedUpHourKeepsLastAllotment()
{
    Budget budget(36000, 10);
    budget.now += 3500;
    budget.showSlide(1);
    // 100 / 8 = 12.5, shown as 12.
    QCOMPARE(budget.label.text(), "12");
    budget.now += 200;
    // The hour is 100 s over. The last allotment stays while SecondsLeft goes negative.
    budget.showSlide(2);
    QCOMPARE(budget.bar.maximum(), 12);
    QCOMPARE(budget.label.text(), "12");
    QCOMPARE(budget.state.SecondsLeft, -100.0f);
}

void TestLectureTiming::tickFillsUntilFull()
{
    Budget budget(36000, 2);
    budget.now += 3597;
    // On the last slide with 3 seconds left, the bar's maximum is 3.
    budget.showSlide(1);
    QCOMPARE(budget.bar.maximum(), 3);
    for (int tick = 0; tick < 5; ++tick)
        budget.timing.tick();
    // Five ticks stop at the maximum of 3.
    QCOMPARE(budget.bar.value(), 3);
}

void TestLectureTiming::countsDownOverMidnight_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("elapsed");
    QTest::newRow("before midnight") << 85000.0f << 1000.0f;
    QTest::newRow("just past midnight") << 85000.0f << 1500.0f;
    QTest::newRow("hour ends past midnight") << 86000.0f << 3500.0f;
    QTest::newRow("over time past midnight") << 85000.0f << 3700.0f;
    QTest::newRow("an ordinary afternoon") << 50000.0f << 1200.0f;
}

void TestLectureTiming::countsDownOverMidnight()
{
    QFETCH(float, start);
    QFETCH(float, elapsed);
    Budget budget(start, 10);
    // The clock wraps past midnight; for example 85000 + 1500 ends just after it. SecondsLeft must
    // still equal 3600 minus the elapsed time.
    budget.now = std::fmod(start + elapsed, TimeOfDay::SecondsPerDay);
    budget.showSlide(0);
    QCOMPARE(budget.state.SecondsLeft, 3600 - elapsed);
}

QTEST_MAIN(TestLectureTiming)
#include "tst_lecturetiming.moc"
