/*
 * Checks that the watch calls its callback once, when the window is first exposed, and at once if
 * the window is already on screen.
 */
#include "app/firstexposurewatch.h"

#include <QTest>
#include <QWidget>

// The start-up benchmark learns from the watch when the main window first
// reached the screen: once, and not before.
class TestFirstExposureWatch : public QObject
{
    Q_OBJECT

private slots:
    void reportsTheFirstExposureOnce();
    void reportsAtOnceForAWindowAlreadyOnScreen();
};

void TestFirstExposureWatch::reportsTheFirstExposureOnce()
{
    QWidget window;
    // Makes the native window without showing it, so nothing can be exposed before show.
    window.winId();
    int reports = 0;
    new FirstExposureWatch(window, [&reports] { ++reports; });
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);
    window.show();
    QTRY_COMPARE(reports, 1);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(reports, 1);
}

void TestFirstExposureWatch::reportsAtOnceForAWindowAlreadyOnScreen()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int reports = 0;
    new FirstExposureWatch(window, [&reports] { ++reports; });
    // No event loop runs here: an already exposed window is reported inside the constructor.
    QCOMPARE(reports, 1);
}

QTEST_MAIN(TestFirstExposureWatch)
#include "tst_firstexposurewatch.moc"
