/*
 * Tests ProgramFolder::resolve, which takes the executable's folder and a data path relative to it
 * and returns program and parent folders. Each row makes its folders under a temporary root and
 * compares against that root plus the expected text. When the data folder exists, both fields are
 * it; otherwise program is the executable folder and parent is that folder with "../" appended as
 * text, not collapsed.
 */
#include "platform/programfolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Which folder the program takes as its own: the executable's folder in the
// build tree, the data folder beside bin/ when installed under any prefix.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void resolvesBuildTreeAndInstalledPrefixes_data();
    void resolvesBuildTreeAndInstalledPrefixes();
};

void TestProgramFolder::resolvesBuildTreeAndInstalledPrefixes_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parent");
    // No share folder in a build tree, so the fallback is used: program "build/bin/", parent
    // "build/bin/../".
    QTest::newRow("build tree") << QStringList{"build/bin"} << "build/bin"
                                << "build/bin/" << "build/bin/../";
    // "usr/bin" with "../share/voskhorn" reaches usr/share/voskhorn, which exists, so both fields
    // become "usr/share/voskhorn/".
    QTest::newRow("installed prefix") << QStringList{"usr/bin", "usr/share/voskhorn"} << "usr/bin"
                                      << "usr/share/voskhorn/" << "usr/share/voskhorn/";
    QTest::newRow("relocated prefix, unpacked package")
        << QStringList{"unpacked/opt/lectures/bin", "unpacked/opt/lectures/share/voskhorn"}
        << "unpacked/opt/lectures/bin" << "unpacked/opt/lectures/share/voskhorn/"
        << "unpacked/opt/lectures/share/voskhorn/";
    // A share folder for another name does not count; the fallback gives "usr/bin/" and
    // "usr/bin/../".
    QTest::newRow("data folder of another program only") << QStringList{"usr/bin", "usr/share/other"}
                                                          << "usr/bin" << "usr/bin/" << "usr/bin/../";
}

void TestProgramFolder::resolvesBuildTreeAndInstalledPrefixes()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, executableFolder);
    QFETCH(QString, program);
    QFETCH(QString, parent);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : std::as_const(folders))
        QVERIFY(QDir(root.path()).mkpath(folder));
    // top ends with "/", so the rows can give paths relative to the root.
    const QString top = root.path() + "/";

    const ProgramFolder::Folders resolved =
        ProgramFolder::resolve(top + executableFolder, QStringLiteral("../share/voskhorn"));
    QCOMPARE(resolved.program, top + program);
    QCOMPARE(resolved.parent, top + parent);
}

QTEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
