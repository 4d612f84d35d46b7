/*
 * Checks how SlideScreenChoice splits the connected screens between the slides and the presenter
 * view, given each screen's name, size and primary flag and an earlier chosen name. Rows from
 * choosesScreens_data drive choosesScreens, where -1 means no screen. hasPresenter must agree with
 * a presenter index of 0 or more, and labelsNameAndSize checks the name and size text built for
 * each screen.
 */
#include "presentation/slidescreenchoice.h"

#include <QTest>

using Screen = SlideScreenChoice::Screen;
// Lets QTest data columns carry Screen values and lists of them.
Q_DECLARE_METATYPE(Screen)

// Which screen takes the slides and which the presenter view, from the
// screens connected and the lecturer's earlier choice.
class TestSlideScreenChoice : public QObject
{
    Q_OBJECT

private slots:
    void choosesScreens_data();
    void choosesScreens();
    void labelsNameAndSize();
};

void TestSlideScreenChoice::choosesScreens_data()
{
    QTest::addColumn<QList<Screen>>("screens");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("presenter");

    // Only the laptop is primary.
    const Screen laptop{"eDP-1", {1280, 800}, true};
    const Screen projector{"HDMI-1", {1920, 1080}, false};
    const Screen wall{"DP-2", {3840, 2160}, false};
    QTest::newRow("no screen") << QList<Screen>{} << QString() << -1 << -1;
    QTest::newRow("one screen: everything there, no presenter view") << QList<Screen>{laptop} << QString() << 0 << -1;
    // With a single screen, a chosen name changes nothing.
    QTest::newRow("one screen ignores a choice") << QList<Screen>{laptop} << "HDMI-1" << 0 << -1;
    QTest::newRow("two: slides on the one not primary") << QList<Screen>{laptop, projector} << QString() << 1 << 0;
    QTest::newRow("two, primary listed second") << QList<Screen>{projector, laptop} << QString() << 0 << 1;
    QTest::newRow("slides chosen on the primary") << QList<Screen>{laptop, projector} << "eDP-1" << 0 << 1;
    // A name that matches no screen falls back to the same result as no choice.
    QTest::newRow("chosen screen gone: the default") << QList<Screen>{laptop, projector} << "DP-9" << 1 << 0;
    // The chosen wall at index 2 takes the slides, and the presenter view goes to the primary
    // laptop at index 1, not the projector at index 0.
    QTest::newRow("three: presenter keeps the primary") << QList<Screen>{projector, laptop, wall} << "DP-2" << 2 << 1;
    // Without a primary, the slides take index 0 and the presenter view takes index 1.
    QTest::newRow("two without a primary") << QList<Screen>{projector, wall} << QString() << 0 << 1;
}

void TestSlideScreenChoice::choosesScreens()
{
    QFETCH(QList<Screen>, screens);
    QFETCH(QString, chosen);
    QFETCH(int, slides);
    QFETCH(int, presenter);
    const SlideScreenChoice choice(screens, chosen);
    QCOMPARE(choice.slides(), slides);
    QCOMPARE(choice.presenter(), presenter);
    QCOMPARE(choice.hasPresenter(), presenter >= 0);
}

void TestSlideScreenChoice::labelsNameAndSize()
{
    const SlideScreenChoice choice({{"eDP-1", {1280, 800}, true}, {"HDMI-1", {1920, 1080}, false}}, QString());
    QCOMPARE(choice.labels(), QStringList({"eDP-1 (1280 x 800)", "HDMI-1 (1920 x 1080)"}));
}

QTEST_APPLESS_MAIN(TestSlideScreenChoice)
#include "tst_slidescreenchoice.moc"
