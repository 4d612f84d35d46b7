/*
 * Tests the path helpers against a temporary folder holding a file, a hidden file and a subfolder.
 * The rows expect FileExists to give -1 for a file that is found and 0 otherwise, ignoring case
 * and surrounding blanks in both folder and name, with or without a trailing separator on the
 * folder. FolderOf and FileNameOf split a path after its last separator, with blanks trimmed.
 * ShortPath hands back an existing path unchanged, and WindowsFolder is expected inside the
 * configuration home.
 */
#include "state/filesystemfunctions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileSystemFunctions : public QObject
{
    Q_OBJECT

private slots:
    void fileExistsIsCaseAndBlankBlind_data();
    void fileExistsIsCaseAndBlankBlind();
    void folderOfAndFileNameOf_data();
    void folderOfAndFileNameOf();
    void shortPathIsThePathWhenItExists();
    void windowsFolderEndsWithASeparator();
};

void TestFileSystemFunctions::fileExistsIsCaseAndBlankBlind_data()
{
    QTest::addColumn<QString>("folderSuffix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // Only this row leaves the separator off the folder.
    QTest::newRow("other case, blanks, no separator") << "" << "  Show.shw " << -1;
    QTest::newRow("exact") << "/" << "SHOW.SHW" << -1;
    QTest::newRow("absent name") << "/" << "other.shw" << 0;
    // A subfolder whose name matches apart from case must not count as a file.
    QTest::newRow("folder is no file") << "/" << "SUB" << 0;
    QTest::newRow("hidden file does not count") << "/" << ".hidden" << 0;
    QTest::newRow("empty name") << "/" << "" << 0;
    QTest::newRow("missing folder") << "/nowhere/" << "SHOW.SHW" << 0;
}

void TestFileSystemFunctions::fileExistsIsCaseAndBlankBlind()
{
    QFETCH(QString, folderSuffix);
    QFETCH(QString, name);
    QFETCH(int, expected);
    QTemporaryDir dir;
    QFile file(dir.filePath("SHOW.SHW"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QFile hidden(dir.filePath(".hidden"));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // Every row pads the folder with two leading blanks and one trailing blank, so each row also
    // checks that blanks around the folder are dropped.
    QCOMPARE(FileExists("  " + dir.path() + folderSuffix + " ", name), expected);
}

void TestFileSystemFunctions::folderOfAndFileNameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("full path") << "/a/b/show.shw" << "/a/b/" << "show.shw";
    QTest::newRow("bare name") << " show.shw " << "" << "show.shw";
    QTest::newRow("folder only") << "/a/b/" << "/a/b/" << "";
    // The blank after the last separator belongs to the file name and is trimmed from it, not kept
    // in the folder.
    QTest::newRow("blanks after separator") << "/a/ x.jpg " << "/a/" << "x.jpg";
}

void TestFileSystemFunctions::folderOfAndFileNameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QCOMPARE(FolderOf(path), folder);
    QCOMPARE(FileNameOf(path), fileName);
}

void TestFileSystemFunctions::shortPathIsThePathWhenItExists()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("long picture name.jpeg");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(ShortPath(existing), existing);
    // An absent file gives an empty string rather than the path.
    QCOMPARE(ShortPath(dir.filePath("absent.jpg")), QString());
}

void TestFileSystemFunctions::windowsFolderEndsWithASeparator()
{
    QTemporaryDir config;
    // Points the configuration home at a fresh temporary folder, so the returned folder can be
    // checked to lie under it and to exist as a directory.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString folder = WindowsFolder();
    QVERIFY(folder.startsWith(config.path()));
    QVERIFY(folder.endsWith(QDir::separator()));
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_MAIN(TestFileSystemFunctions)
#include "tst_filesystemfunctions.moc"
