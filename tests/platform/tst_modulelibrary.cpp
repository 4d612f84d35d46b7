/*
 * Tests ModuleLibrary::entry, which loads a library from a path and looks up a named entry,
 * reporting through problem. A library and entry that exist give true with an empty problem; a
 * missing library or a missing entry give false with problem text that names the file or entry not
 * found.
 */
#include "platform/modulelibrary.h"

#include <QTest>

// Without an application object, as the fuzzing programs run: the library
// is still found beside the program.
class TestModuleLibrary : public QObject
{
    Q_OBJECT

private slots:
    void findsTheEntryBesideTheProgram();
    void namesWhatIsMissing_data();
    void namesWhatIsMissing();
};

void TestModuleLibrary::findsTheEntryBesideTheProgram()
{
    // Confirms that no QCoreApplication exists, so the lookup below cannot depend on one.
    QVERIFY(!QCoreApplication::instance());
    QString problem;
    QVERIFY(ModuleLibrary::entry(QStringLiteral(MODULE_FROM_TEST), "voskhornPdfPages", problem));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestModuleLibrary::namesWhatIsMissing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("entryName");
    QTest::addColumn<QString>("named");
    // The problem text must name the library file, "libnothing.so", not only the path.
    QTest::newRow("no such library") << QStringLiteral("../lib/voskhorn/libnothing.so") << QByteArray("voskhornPdfPages")
                                     << QStringLiteral("libnothing.so");
    QTest::newRow("no such entry") << QStringLiteral(MODULE_FROM_TEST) << QByteArray("voskhornNothing")
                                   << QStringLiteral("voskhornNothing");
}

void TestModuleLibrary::namesWhatIsMissing()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, entryName);
    QFETCH(QString, named);
    QString problem;
    // entryName outlives the call, so the pointer from constData() stays valid while entry runs.
    QVERIFY(!ModuleLibrary::entry(path, entryName.constData(), problem));
    QVERIFY2(problem.contains(named), qPrintable(problem));
}

QTEST_APPLESS_MAIN(TestModuleLibrary)
#include "tst_modulelibrary.moc"
