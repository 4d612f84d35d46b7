#include "autoshow/autoshowwindow.h"
#include "support/offscreenscreens.h"
#include "support/recordingprocesslauncher.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The laptop, the primary screen, and a projector beside it.
const char LaptopAndProjector[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";
const char ProjectorAt720p[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96},
    {"name": "projector", "x": 1280, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96}]})";
const char LaptopAlone[] = R"({"screens": [
    {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96}]})";
const char ProjectorAlone[] = R"({"screens": [
    {"name": "projector", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";

} // namespace

// The automatic show plays on for hours; screens come and go meanwhile. It
// keeps filling the screen it should be on, its layout in the middle.
class TestAutoShowScreens : public QObject
{
    Q_OBJECT

private slots:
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
    QTemporaryDir folder;
    RecordingProcessLauncher launcher;
    AutoShowWindow window(folder.path() + '/', folder.path() + '/', launcher, QStringLiteral("/usr/bin/song-player"));
    window.setDisplay(OffscreenScreens::named("projector"), fill);
    window.load();
    window.show();
    QCOMPARE(window.geometry(), QRect(1280, 0, 1920, 1080));

    if (!moveTo.isEmpty())
        window.setDisplay(OffscreenScreens::named(moveTo), fill);
    else
        QVERIFY(OffscreenScreens::change(screens.constData()));
    QCOMPARE(window.geometry(), screen);
    QVERIFY(window.screen());
    QCOMPARE(window.screen()->geometry(), screen);
    // FXImage5 at 165, 45, 9315 x 6540 twips of the 9645 x 6660 layout,
    // which lies in the middle of the screen, scaled with it.
    const QRect stage = AutoShowWindow::stageOn(QRect(QPoint(), screen.size()), fill);
    const double scaleX = stage.width() / 643.0;
    const double scaleY = stage.height() / 444.0;
    auto *full = window.findChild<QWidget *>("FXImage5");
    QVERIFY(full && full->isVisible());
    QCOMPARE(QRect(full->mapTo(&window, QPoint()), full->size()),
             QRect(stage.left() + qRound(11 * scaleX), stage.top() + qRound(3 * scaleY), qRound(621 * scaleX),
                   qRound(436 * scaleY)));
}

int main(int argc, char *argv[])
{
    return OffscreenScreens::runSuite<TestAutoShowScreens>(argc, argv, LaptopAndProjector);
}

#include "tst_autoshowscreens.moc"
