#include "platform/qtprocesslauncher.h"
#include "platform/xdghtmlhandlerlookup.h"
#include "shell/commandline.h"
#include "shell/effectseditorcommand.h"
#include "shell/helpcommand.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

} // namespace

// The help page goes through the desktop's real default-application
// settings to a stand-in browser that records its arguments.
class TestOutsidePrograms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void helpOpensThePageInTheDesktopsBrowser();
    void helpWithoutABrowserSaysSo();
    void helpSaysSoWhenTheBrowserCannotStart();
    void execLinesBecomeArgumentLists_data();
    void execLinesBecomeArgumentLists();
    void effectsEditorStartsFromTheHomeDirectory();
    void missingEffectsEditorIsNamed();
    void commandLineNamesAShowFile();

private:
    void installBrowser(const QString &exec);

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogService m_dialogs;
    QByteArray m_savedDataHome;
    QByteArray m_savedConfigHome;
};

void TestOutsidePrograms::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = ScriptedDialogService();
    m_savedDataHome = qgetenv("XDG_DATA_HOME");
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    // Only this test's desktop settings count.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->filePath("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath("config")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir->filePath("nodata")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_dir->filePath("noconfig")));
}

void TestOutsidePrograms::cleanup()
{
    qputenv("XDG_DATA_HOME", m_savedDataHome);
    qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
}

void TestOutsidePrograms::installBrowser(const QString &exec)
{
    writeFile(m_dir->filePath("data/applications/lecture-browser.desktop"),
              "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec.toUtf8() + "\n");
    writeFile(m_dir->filePath("config/mimeapps.list"),
              "[Default Applications]\ntext/html=lecture-browser.desktop\n");
}

void TestOutsidePrograms::helpOpensThePageInTheDesktopsBrowser()
{
    const QString recorder = m_dir->filePath("browser.sh");
    const QString record = m_dir->filePath("arguments.txt");
    writeFile(recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.toUtf8() + "'\n",
              true);
    installBrowser(recorder + " --new-window %u");
    const QString programFolder = m_dir->filePath("Lecture Program") + "/";
    QVERIFY(QDir().mkpath(programFolder));

    XdgHtmlHandlerLookup browsers;
    QtProcessLauncher launcher;
    HelpCommand(browsers, launcher, m_dialogs).run(nullptr, programFolder);

    QTRY_VERIFY(QFileInfo(record).size() > 0);
    QFile arguments(record);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(arguments.readAll()),
             "--new-window\nfile://" + programFolder + "Voskhorn.htm\n");
    QVERIFY(m_dialogs.shown.isEmpty());
    QVERIFY(QDir(programFolder).isEmpty());
}

void TestOutsidePrograms::helpWithoutABrowserSaysSo()
{
    const QString programFolder = m_dir->filePath("program") + "/";
    QVERIFY(QDir().mkpath(programFolder));
    XdgHtmlHandlerLookup browsers;
    RecordingProcessLauncher launcher;
    HelpCommand(browsers, launcher, m_dialogs).run(nullptr, programFolder);

    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Could not find associated Browser"));
    QCOMPARE(m_dialogs.shown.first().title, QStringLiteral("Browser Not Found"));
    QCOMPARE(m_dialogs.shown.first().icon, DialogService::Icon::Warning);
    QVERIFY(launcher.started.isEmpty());
    QVERIFY(QDir(programFolder).isEmpty());
}

void TestOutsidePrograms::helpSaysSoWhenTheBrowserCannotStart()
{
    installBrowser(QStringLiteral("/bin/true %U"));
    XdgHtmlHandlerLookup browsers;
    RecordingProcessLauncher launcher;
    launcher.succeeds = false;
    HelpCommand(browsers, launcher, m_dialogs).run(nullptr, "/opt/voskhorn/");

    QCOMPARE(launcher.started.size(), 1);
    QCOMPARE(launcher.started.first().arguments, QStringList{"file:///opt/voskhorn/Voskhorn.htm"});
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().text, QStringLiteral("Web Page not Opened"));
    QCOMPARE(m_dialogs.shown.first().title, QStringLiteral("URL Failed"));
}

void TestOutsidePrograms::execLinesBecomeArgumentLists_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("url code") << "/bin/true %u" << QStringList{"ADDR"};
    QTest::newRow("no code appends the address") << "/bin/true --private" << QStringList{"--private", "ADDR"};
    QTest::newRow("other codes dropped") << "/bin/true %i %c %F" << QStringList{"ADDR"};
    QTest::newRow("quoted words stay whole") << "/bin/true \"--name=my browser\" %u"
                                             << QStringList{"--name=my browser", "ADDR"};
    QTest::newRow("escaped percent") << "/bin/true 100%% %u" << QStringList{"100%", "ADDR"};
}

void TestOutsidePrograms::execLinesBecomeArgumentLists()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, arguments);
    const auto command = XdgHtmlHandlerLookup::commandFromExec(exec, "ADDR");
    QVERIFY(command.has_value());
    QCOMPARE(command->program, QStringLiteral("/bin/true"));
    QCOMPARE(command->arguments, arguments);
    QVERIFY(!XdgHtmlHandlerLookup::commandFromExec("/no/such/browser %u", "ADDR").has_value());
}

void TestOutsidePrograms::effectsEditorStartsFromTheHomeDirectory()
{
    const QString home = m_dir->path() + "/";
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
    QVERIFY(launcher.started.isEmpty());
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(m_dialogs.shown.first().text.contains("/opt/progArtZelk.exe"));
}

void TestOutsidePrograms::commandLineNamesAShowFile()
{
    QDir::setCurrent(m_dir->path());
    QCOMPARE(CommandLine({"Voskhorn", "lung/show.shw"}).showFile(), m_dir->path() + "/lung/show.shw");
    QCOMPARE(CommandLine({"Voskhorn"}).showFile(), QString());
}

QTEST_MAIN(TestOutsidePrograms)
#include "tst_outsideprograms.moc"
