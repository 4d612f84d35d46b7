/*
 * Tests CreditsWindow's cycle of credit lines. nextLine advances creditLine from 0 to 5 and wraps
 * to 0, puts lineText of that line on the fxlblCredits label, and alternates creditColour. finish
 * emits finished, and the window deletes itself. Activating again keeps the current line and shows
 * the panel again. After setPace, an activated window runs the animation by itself until finished.
 */
#include "slidewindows/creditswindow.h"
#include "widgets/effectlabel.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TestCreditsWindow : public QObject
{
    Q_OBJECT

private slots:
    void linesCycleInAlternatingColours();
    void finishBeforeAnyLineStillCloses();
    void activatingAgainKeepsTheLine();
    void animationRunsToTheEnd();
};

void TestCreditsWindow::linesCycleInAlternatingColours()
{
    auto *credits = new CreditsWindow;
    auto *label = credits->findChild<EffectLabel *>("fxlblCredits");
    QCOMPARE(label->caption(), "Roverodav Ozazevo dud Edovozez");
    QCOMPARE(label->fontName(), "Arial");
    QCOMPARE(label->foreColor(), 255);
    QCOMPARE(credits->creditLine(), 0);
    const QList<int> order = {1, 2, 3, 4, 5, 0, 1};
    for (int line : order) {
        credits->nextLine();
        QCOMPARE(credits->creditLine(), line);
        QCOMPARE(label->caption(), CreditsWindow::lineText(line));
        QCOMPARE(credits->creditColour(), line % 2 == 0 ? 255 : 16711680);
    }
    QCOMPARE(CreditsWindow::lineText(2), "Director of Academics");
    QCOMPARE(CreditsWindow::lineText(3), "May 1998");
    QCOMPARE(CreditsWindow::lineText(5), "Education Department");
    QVERIFY(!CreditsWindow::lineText(1).isEmpty() && !CreditsWindow::lineText(4).isEmpty());
    delete credits;
}

void TestCreditsWindow::finishBeforeAnyLineStillCloses()
{
    QPointer<CreditsWindow> credits = new CreditsWindow;
    QSignalSpy finished(credits.data(), &CreditsWindow::finished);
    credits->show();
    credits->finish();
    QCOMPARE(finished.size(), 1);
    // The QPointer becomes null once the window is deleted. QTRY lets the event loop run until
    // that happens.
    QTRY_VERIFY(!credits);
}

void TestCreditsWindow::activatingAgainKeepsTheLine()
{
    CreditsWindow credits;
    // The window lives on the stack, so delete-on-close must be off for the test to own it.
    credits.setAttribute(Qt::WA_DeleteOnClose, false);
    credits.show();
    credits.activate();
    credits.panelPass();
    credits.nextLine();
    credits.nextLine();
    credits.findChild<EffectLabel *>("fxlblPanel")->hide();
    credits.activate();
    QVERIFY(credits.findChild<EffectLabel *>("fxlblPanel")->isVisible());
    QCOMPARE(credits.creditLine(), 2);
}

void TestCreditsWindow::animationRunsToTheEnd()
{
    QPointer<CreditsWindow> credits = new CreditsWindow;
    credits->setPace(1, 1, 7);
    QSignalSpy finished(credits.data(), &CreditsWindow::finished);
    int lastLine = -1;
    // Records the line at the moment finished is emitted, before the window goes away.
    connect(credits.data(), &CreditsWindow::finished, this, [&] { lastLine = credits->creditLine(); });
    credits->show();
    credits->activate();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    // Seven lines after the title: 1 to 5, 0, then 1 again.
    QCOMPARE(lastLine, 1);
    QTRY_VERIFY(!credits);
}

QTEST_MAIN(TestCreditsWindow)
#include "tst_creditswindow.moc"
