/*
 * Tests three pieces that reach outside the program: HelpCommand opening the help page through a
 * DefaultHandler, EffectsEditorCommand starting the effects editor through a process launcher, and
 * CommandLine sorting its argument into a show, PDF or deck file. Requests are recorded rather
 * than carried out. AnsweringBrowser logs the addresses and returns a fixed outcome,
 * RecordingProcessLauncher keeps each start, and ScriptedDialogService keeps each message.
 */
#include "platform/defaulthandler.h"
#include "presentation/effectseditorcommand.h"
#include "shell/commandline.h"
#include "shell/helpcommand.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates any missing parent folders before writing. A failed QVERIFY returns from this helper and
// marks the calling test failed.
void writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
    file.close();
    // Executable files get the owner execute bit on top of their current permissions.
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

// A browser that records the addresses it is asked to open and answers as told.
class AnsweringBrowser : public DefaultHandler
{
public:
    explicit AnsweringBrowser(Outcome outcome)
        : m_outcome(outcome)
    {
    }
    // Records the address before answering, so tests can check the address even when the outcome
    // is a failure.
    Outcome open(const QString &address) override
    {
        addresses << address;
        return m_outcome;
    }
    QStringList addresses;

private:
    Outcome m_outcome;
};

} // namespace

// The help page goes to the desktop's browser; the browser's answer decides
// the message the lecturer sees.
class TestOutsidePrograms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void helpOpensThePageOrSaysWhyNot_data();
    void helpOpensThePageOrSaysWhyNot();
    void effectsEditorStartsFromTheHomeDirectory();
    void missingEffectsEditorIsNamed();
    void commandLineNamesAShowFile();
    void commandLineNamesADeckToImport_data();
    void commandLineNamesADeckToImport();
    void commandLineNamesAPdfToImport();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogService m_dialogs;
};

void TestOutsidePrograms::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = ScriptedDialogService();
}

void TestOutsidePrograms::helpOpensThePageOrSaysWhyNot_data()
{
    QTest::addColumn<DefaultHandler::Outcome>("outcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // Started shows no message. NoneFound and CouldNotStart each show one warning with the given
    // text and title.
    QTest::newRow("opened") << DefaultHandler::Outcome::Started << QString() << QString();
    QTest::newRow("no browser") << DefaultHandler::Outcome::NoneFound
                                << "Could not find associated Browser" << "Browser Not Found";
    QTest::newRow("browser cannot start") << DefaultHandler::Outcome::CouldNotStart << "Web Page not Opened"
                                          << "URL Failed";
}

void TestOutsidePrograms::helpOpensThePageOrSaysWhyNot()
{
    QFETCH(DefaultHandler::Outcome, outcome);
    QFETCH(QString, text);
    QFETCH(QString, title);
    AnsweringBrowser browser(outcome);
    // No parent widget is passed, and the home folder has a trailing separator and a space in it.
    HelpCommand(browser, m_dialogs).run(nullptr, "/opt/Lecture Program/");

    QCOMPARE(browser.addresses, QStringList{"file:///opt/Lecture Program/Voskhorn.htm"});
    QCOMPARE(m_dialogs.shown.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty()) {
        QCOMPARE(m_dialogs.shown.first().text, text);
        QCOMPARE(m_dialogs.shown.first().title, title);
        QCOMPARE(m_dialogs.shown.first().icon, DialogService::Icon::Warning);
    }
}

void TestOutsidePrograms::effectsEditorStartsFromTheHomeDirectory()
{
    const QString home = m_dir->path() + "/";
    // An executable ArtZelk.exe in the home folder is started with no arguments and no message.
    writeFile(home + "ArtZelk.exe", "#!/bin/sh\n", true);
    RecordingProcessLauncher launcher;
    EffectsEditorCommand(launcher, m_dialogs).run(nullptr, home);
    QCOMPARE(launcher.started.size(), 1);
    QCOMPARE(launcher.started.first().program, home + "ArtZelk.exe");
    QVERIFY(launcher.started.first().arguments.isEmpty());
    QVERIFY(m_dialogs.shown.isEmpty());
}

void TestOutsidePrograms::missingEffectsEditorIsNamed()
{
    RecordingProcessLauncher launcher;
    // A home directory without its trailing separator is joined as it stands.
    EffectsEditorCommand(launcher, m_dialogs).run(nullptr, "/opt/prog");
    // When the file is missing, nothing is started and the single message names the joined path.
    QVERIFY(launcher.started.isEmpty());
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(m_dialogs.shown.first().text.contains("/opt/progArtZelk.exe"));
}

void TestOutsidePrograms::commandLineNamesAShowFile()
{
    // A relative argument is resolved against the current directory into an absolute path.
    QDir::setCurrent(m_dir->path());
    QCOMPARE(CommandLine({"Voskhorn", "lung/show.shw"}).showFile(), m_dir->path() + "/lung/show.shw");
    // A .shw argument yields no PDF file, and a missing argument yields no show file.
    QCOMPARE(CommandLine({"Voskhorn", "lung/show.shw"}).pdfFile(), QString());
    QCOMPARE(CommandLine({"Voskhorn"}).showFile(), QString());
}

void TestOutsidePrograms::commandLineNamesAPdfToImport()
{
    QDir::setCurrent(m_dir->path());
    // The .PDF extension is recognised in upper case, and a PDF is not taken as a show file.
    const CommandLine commandLine({"Voskhorn", "talks/Lecture.PDF"});
    QCOMPARE(commandLine.pdfFile(), m_dir->path() + "/talks/Lecture.PDF");
    QCOMPARE(commandLine.showFile(), QString());
}

void TestOutsidePrograms::commandLineNamesADeckToImport_data()
{
    QTest::addColumn<QString>("file");
    // Each of these deck extensions is recognised, one in upper case, and none is taken as a show
    // or PDF file.
    QTest::newRow("pptx") << "talks/Lecture.PPTX";
    QTest::newRow("odp") << "talks/lecture.odp";
    QTest::newRow("ppt") << "talks/lecture.ppt";
    QTest::newRow("key") << "talks/lecture.key";
}

void TestOutsidePrograms::commandLineNamesADeckToImport()
{
    QFETCH(QString, file);
    QDir::setCurrent(m_dir->path());
    const CommandLine commandLine({"Voskhorn", file});
    // The deck path comes back absolute, resolved against the current directory.
    QCOMPARE(commandLine.deckFile(), m_dir->path() + "/" + file);
    QCOMPARE(commandLine.showFile(), QString());
    QCOMPARE(commandLine.pdfFile(), QString());
}

QTEST_MAIN(TestOutsidePrograms)
#include "tst_outsideprograms.moc"
