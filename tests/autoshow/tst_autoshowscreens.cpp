/*
 * Plays an automatic show on offscreen screens described as JSON and checks that the window
 * follows its screen when moved or when the screen set changes. Each row starts from a laptop at
 * 1280x800 and a 1920x1080 projector to its right, with the window on the projector. A row either
 * moves the window with setDisplay or swaps in a new screen description, then expects the window,
 * its screen and the centred full-picture place to match the expected screen.
 */
#include "support/playingautoshow.h"

#include <QScreen>
#include <QTest>

namespace {

// The laptop, the primary screen, and a projector beside it.
const char LaptopAndProjector[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";
// Same two screens, the projector now 1280x720 at the same origin.
const char ProjectorAt720p[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 1280, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96}]})";
const char LaptopAlone[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96}]})";
// The projector keeps its x of 1280 although it is the only screen.
const char ProjectorAlone[] = R"({"screens": [
    {"name": "projector", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";

} // namespace

// The automatic show plays on for hours; screens come and go meanwhile. It
// keeps filling the screen it should be on, its layout in the middle.
class TestAutoShowScreens : public QObject
{
    Q_OBJECT

private slots:
    // Restores both screens before every row, since rows that change the screens would otherwise
    // leave the next row on a different set.
    void init() { QVERIFY(OffscreenScreens::change(LaptopAndProjector)); }
    void followsItsScreenWhilePlaying_data();
    void followsItsScreenWhilePlaying();
};

void TestAutoShowScreens::followsItsScreenWhilePlaying_data()
{
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("moveTo");
    QTest::addColumn<QByteArray>("screens");
    QTest::addColumn<QRect>("screen");
    // A non-empty moveTo names the target screen for setDisplay; an empty one means the screens
    // JSON is applied instead.
    QTest::newRow("moved to the laptop") << true << "laptop" << QByteArray() << QRect(0, 0, 1280, 800);
    QTest::newRow("moved at its designed size") << false << "laptop" << QByteArray() << QRect(0, 0, 1280, 800);
    QTest::newRow("the projector switched to 720p") << true << "" << QByteArray(ProjectorAt720p)
                                                    << QRect(1280, 0, 1280, 720);
    QTest::newRow("the projector disconnected") << true << "" << QByteArray(LaptopAlone) << QRect(0, 0, 1280, 800);
    QTest::newRow("the laptop disconnected") << true << "" << QByteArray(ProjectorAlone)
                                             << QRect(1280, 0, 1920, 1080);
}

void TestAutoShowScreens::followsItsScreenWhilePlaying()
{
    QFETCH(bool, fill);
    QFETCH(QString, moveTo);
    QFETCH(QByteArray, screens);
    QFETCH(QRect, screen);
    PlayingAutoShow show(QStringLiteral("projector"), fill);
    AutoShowWindow &window = show.window();
    // Every row starts filling the projector, whose geometry is 1280, 0, 1920x1080.
    QCOMPARE(window.geometry(), QRect(1280, 0, 1920, 1080));

    if (!moveTo.isEmpty())
        window.setDisplay(OffscreenScreens::named(moveTo), fill);
    else
        QVERIFY(OffscreenScreens::change(screens.constData()));
    QCOMPARE(window.geometry(), screen);
    QVERIFY(window.screen());
    QCOMPARE(window.screen()->geometry(), screen);
    // The layout lies in the middle of the screen.
    const QRect stage = AutoShowWindow::stageOn(QRect(QPoint(), screen.size()), fill);
    QCOMPARE(show.fullPicturePlace(), PlayingAutoShow::fullPictureOn(stage));
}

int main(int argc, char *argv[])
{
    // Starts the suite with both screens present.
    return OffscreenScreens::runSuite<TestAutoShowScreens>(argc, argv, LaptopAndProjector);
}

#include "tst_autoshowscreens.moc"
