/*
 * Checks that the bar refuses a maximum that is not above its minimum and a value outside its
 * range, keeping its old setting in both cases. It also checks that the fill grows in proportion
 * to the value. setMinimum and setMaximum return whether the change was taken, and the Min, Max
 * and Value properties reach the same state as these setters.
 */
#include "widgets/progressbar.h"

#include <QTest>

class TestProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void maximumNotAboveMinimumIsRefused_data();
    void maximumNotAboveMinimumIsRefused();
    void valueOutsideTheRangeIsRefused_data();
    void valueOutsideTheRangeIsRefused();
    void lowerMaximumPullsTheValueDown();
    void fillsInProportionToTheValue();
};

void TestProgressBar::maximumNotAboveMinimumIsRefused_data()
{
    QTest::addColumn<int>("newMaximum");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("maximumAfter");

    QTest::newRow("above the minimum") << 1 << true << 1;
    // Refused rows keep the previous maximum of 400, because a maximum must be strictly above the
    // minimum of 0.
    QTest::newRow("equal to the minimum") << 0 << false << 400;
    QTest::newRow("below the minimum") << -60 << false << 400;
}

// The lecture budget relies on this: an hour used up gives a maximum of 0
// or less, and the bar keeps the last allotment it accepted.
void TestProgressBar::maximumNotAboveMinimumIsRefused()
{
    QFETCH(int, newMaximum);
    QFETCH(bool, taken);
    QFETCH(int, maximumAfter);

    ProgressBar bar;
    QVERIFY(bar.setMinimum(0));
    QVERIFY(bar.setMaximum(400));
    QCOMPARE(bar.setMaximum(newMaximum), taken);
    QCOMPARE(bar.maximum(), maximumAfter);
    QCOMPARE(bar.property("Max").toInt(), maximumAfter);
}

void TestProgressBar::valueOutsideTheRangeIsRefused_data()
{
    QTest::addColumn<int>("newValue");
    QTest::addColumn<int>("valueAfter");

    QTest::newRow("within") << 7 << 7;
    QTest::newRow("at the maximum") << 10 << 10;
    // Out-of-range values are dropped and the earlier 5 stays, while the maximum itself, 10, is
    // accepted.
    QTest::newRow("above the maximum") << 11 << 5;
    QTest::newRow("below the minimum") << -1 << 5;
}

void TestProgressBar::valueOutsideTheRangeIsRefused()
{
    QFETCH(int, newValue);
    QFETCH(int, valueAfter);

    ProgressBar bar;
    bar.setProperty("Min", 0);
    bar.setProperty("Max", 10);
    bar.setProperty("Value", 5);
    bar.setProperty("Value", newValue);
    QCOMPARE(bar.value(), valueAfter);
}

void TestProgressBar::lowerMaximumPullsTheValueDown()
{
    ProgressBar bar;
    bar.setMaximum(400);
    bar.setValue(300);
    QVERIFY(bar.setMaximum(200));
    // Lowering the maximum to 200 pulls the value of 300 down to it.
    QCOMPARE(bar.value(), 200);
    // A minimum of 200 would equal the maximum, so it is refused and the default minimum of 0
    // stays.
    QVERIFY(!bar.setMinimum(200));
    QCOMPARE(bar.minimum(), 0);
}

// Counts the pixels of one row that show the fill, against an empty bar.
void TestProgressBar::fillsInProportionToTheValue()
{
    ProgressBar bar;
    bar.resize(200, 10);
    bar.setMaximum(4);
    const QImage empty = bar.grab().toImage();
    const auto filledPixels = [&] {
        const QImage shown = bar.grab().toImage();
        int count = 0;
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixel(x, 5) != empty.pixel(x, 5) ? 1 : 0;
        return count;
    };
    QCOMPARE(filledPixels(), 0);
    bar.setValue(1);
    const int quarter = filledPixels();
    bar.setValue(4);
    const int full = filledPixels();
    // With maximum 4, value 1 should fill about a quarter: if quarter is 45, then full must be
    // above 135 and below 225.
    QVERIFY2(quarter > 0 && full > 3 * quarter && full < 5 * quarter,
             qPrintable(QStringLiteral("%1 of %2").arg(quarter).arg(full)));
}

QTEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
