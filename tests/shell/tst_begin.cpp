/*
 * Tests Begin::load, which settles the home folder from a vosk.ini file in a configuration folder.
 * init gives each test a fresh temporary configuration folder, SharedState and
 * ScriptedDialogService. Each test then calls begin() with a working folder and checks the ini
 * file's bytes, SharedState::HomeDir and the dialogs recorded.
 */
#include "shell/begin.h"
#include "state/sharedstate.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"
#include "support/unprivilegedrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestBegin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartWritesTheWorkingFolderAsHome();
    void laterStartsKeepTheFirstHome();
    void homeIsTheFirstLineExactlyAsWritten_data();
    void homeIsTheFirstLineExactlyAsWritten();
    void homeFileIsReadWhateverTheCaseOfItsName();
    void unusableHomeFileFallsBackToTheWorkingFolder_data();
    void unusableHomeFileFallsBackToTheWorkingFolder();
    void startUpClearsTheEditorMoviePreviewFlag();

private:
    QString configFolder() const { return m_config->path() + QDir::separator(); }
    QString iniPath() const { return m_config->filePath("vosk.ini"); }
    // A new Begin is built on every call over the same state and dialogs, so two calls act as two
    // program starts. The configuration folder is passed with a trailing separator.
    void begin(const QString &workingFolder) { Begin(m_state, m_dialogs).load(configFolder(), workingFolder); }

    std::unique_ptr<QTemporaryDir> m_config;
    SharedState m_state;
    ScriptedDialogService m_dialogs;
};

void TestBegin::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    m_state = SharedState();
    m_dialogs = ScriptedDialogService();
}

void TestBegin::firstStartWritesTheWorkingFolderAsHome()
{
    // The working folder is given without a trailing separator, yet it is stored with one and a
    // CRLF line end, and no message is shown.
    begin("/srv/lectures");
    QCOMPARE(TestFiles::read(iniPath()), QByteArray("/srv/lectures/\r\n"));
    QCOMPARE(m_state.HomeDir, QStringLiteral("/srv/lectures/"));
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestBegin::laterStartsKeepTheFirstHome()
{
    begin("/srv/lectures/");
    // On the second start the existing file wins, and the file is not rewritten with the new
    // working folder.
    begin("/home/other");
    QCOMPARE(TestFiles::read(iniPath()), QByteArray("/srv/lectures/\r\n"));
    QCOMPARE(m_state.HomeDir, QStringLiteral("/srv/lectures/"));
}

void TestBegin::homeIsTheFirstLineExactlyAsWritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("home");
    QTest::newRow("no trailing separator kept") << QByteArray("/opt/prog\r\n") << "/opt/prog";
    // Leading and trailing blanks survive, as do a missing trailing separator, bare LF endings, a
    // missing line end and UTF-8 names. Only the first line is used.
    QTest::newRow("blanks kept") << QByteArray(" /opt/prog/ \r\n") << " /opt/prog/ ";
    QTest::newRow("only the first line") << QByteArray("/a/\r\n/b/\r\n") << "/a/";
    QTest::newRow("line feed ends the line") << QByteArray("/a/\n/b/\n") << "/a/";
    QTest::newRow("no line end") << QByteArray("/a/") << "/a/";
    QTest::newRow("utf-8 folder") << QByteArray("/home/zoë/Vorträge/\r\n") << "/home/zoë/Vorträge/";
}

void TestBegin::homeIsTheFirstLineExactlyAsWritten()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, home);
    QVERIFY(TestFiles::write(iniPath(), content));
    begin("/elsewhere");
    QCOMPARE(m_state.HomeDir, home);
    // Reading an existing home file leaves its bytes unchanged.
    QCOMPARE(TestFiles::read(iniPath()), content);
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestBegin::homeFileIsReadWhateverTheCaseOfItsName()
{
    const QString upperCased = m_config->filePath("VOSK.INI");
    QVERIFY(TestFiles::write(upperCased, "/srv/lectures/\r\n"));
    begin("/elsewhere");
    QCOMPARE(m_state.HomeDir, QStringLiteral("/srv/lectures/"));
    QVERIFY(m_dialogs.shown.isEmpty());
    // The upper-case file is used as it is, and no lower-case vosk.ini is created beside it.
    QVERIFY(!QFile::exists(iniPath()));
    QCOMPARE(TestFiles::read(upperCased), QByteArray("/srv/lectures/\r\n"));
}

void TestBegin::unusableHomeFileFallsBackToTheWorkingFolder_data()
{
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty file") << "empty";
    QTest::newRow("first line empty") << "blank";
    QTest::newRow("unreadable file") << "unreadable";
    QTest::newRow("configuration folder not writable") << "readonly";
    QTest::newRow("folder in place of the file") << "folder";
}

void TestBegin::unusableHomeFileFallsBackToTheWorkingFolder()
{
    QFETCH(QString, problem);
    if (problem == "empty")
        QVERIFY(TestFiles::write(iniPath(), ""));
    else if (problem == "blank")
        QVERIFY(TestFiles::write(iniPath(), "\r\n/later/\r\n"));
    else if (problem == "unreadable") {
        QVERIFY(TestFiles::write(iniPath(), "/secret/\r\n"));
        // Leaving only the owner write bit makes the file unreadable to its owner.
        QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner));
    } else if (problem == "folder")
        QVERIFY(QDir(m_config->path()).mkdir("vosk.ini"));
    // Only the "readonly" row drops the owner write bit on the configuration folder, so vosk.ini
    // cannot be created there. Every row gives other users read and search rights, because the
    // check runs through UnprivilegedRun.
    QVERIFY(QFile::setPermissions(m_config->path(), problem == "readonly"
                                                        ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    // Exit code: 1 when the home is the working folder, plus 2 for each message.
    const int outcome = UnprivilegedRun::run([&] {
        begin("/srv/work");
        const bool fellBack = m_state.HomeDir == QStringLiteral("/srv/work/");
        const bool namesTheFile = !m_dialogs.shown.isEmpty()
                                  && m_dialogs.shown.first().text.contains(iniPath());
        // Each failing row is expected to give 1 + 2 + 8 = 11: fallback to the working folder,
        // exactly one message, and that message naming the ini path. Two messages naming the file
        // would give 1 + 4 + 8 = 13 instead.
        return (fellBack ? 1 : 0) + 2 * int(m_dialogs.shown.size()) + (namesTheFile ? 8 : 0);
    });
    // Owner write is restored before the comparison, so the temporary folder can still be removed
    // when the check fails.
    QFile::setPermissions(m_config->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(outcome, 1 + 2 + 8);
}

void TestBegin::startUpClearsTheEditorMoviePreviewFlag()
{
    m_state.EditorMoviePreview = 1;
    begin("/srv/lectures");
    // A preview flag left set at 1 is reset to 0 by every start.
    QCOMPARE(m_state.EditorMoviePreview, std::int16_t(0));
}

QTEST_MAIN(TestBegin)
#include "tst_begin.moc"
