#include "widgets/deferrediconstyle.h"

#include "support/loadedlibraries.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

class TestDeferredIconStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildingBarsReadsNoPictureFile();
    void deferredIconsDrawAsTheStyleDoes_data();
    void deferredIconsDrawAsTheStyleDoes();
};

void TestDeferredIconStyle::initTestCase()
{
    QApplication::setStyle(new DeferredIconStyle);
    QVERIFY(!LoadedLibraries::contain("/imageformats/"));
}

// A main window's menu bar and a tool bar ask the style for their overflow
// arrows as they are made; reading those pictures would load every
// picture format plugin.
void TestDeferredIconStyle::buildingBarsReadsNoPictureFile()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.addToolBar(QStringLiteral("Tools"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!LoadedLibraries::contain("/imageformats/"));
}

void TestDeferredIconStyle::deferredIconsDrawAsTheStyleDoes_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("kind");
    QTest::newRow("horizontal overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
    QTest::newRow("vertical overflow") << QStyle::SP_ToolBarVerticalExtensionButton;
}

void TestDeferredIconStyle::deferredIconsDrawAsTheStyleDoes()
{
    QFETCH(QStyle::StandardPixmap, kind);
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    const QIcon deferred = style->standardIcon(kind);
    const QIcon direct = style->baseStyle()->standardIcon(kind);
    QVERIFY(!deferred.isNull());
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
    for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(32, 32)}) {
        QCOMPARE(deferred.actualSize(size), direct.actualSize(size));
        const QImage drawn = deferred.pixmap(size).toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, direct.pixmap(size).toImage());
    }
    // A copy of the icon (as a button keeps one) draws the same.
    QIcon copy = deferred;
    copy.detach();
    QCOMPARE(copy.pixmap(16).toImage(), direct.pixmap(16).toImage());
}

QTEST_MAIN(TestDeferredIconStyle)
#include "tst_deferrediconstyle.moc"
