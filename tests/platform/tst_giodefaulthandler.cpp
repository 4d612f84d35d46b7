#include "platform/giodefaulthandler.h"
#include "support/loadedlibraries.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The desktop's default programs, found and started by GIO from a private
// set of desktop entries and default settings. GIO reads where those live
// once per process, so one setting serves every case: a browser for HTML,
// a program for a kind that needs a terminal, and a kind nobody opens.
class TestGioDefaultHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsTheDefaultProgramWithTheAddress();
    void kindWithoutProgramIsNoneFound();
    void programThatCannotStartSaysSo();

private:
    void writeEntry(const QString &name, const QString &exec, const QString &extra = QString());
    QString file(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestGioDefaultHandler::writeEntry(const QString &name, const QString &exec, const QString &extra)
{
    QVERIFY(QDir().mkpath(file("data/applications")));
    QVERIFY(TestFiles::write(file("data/applications/" + name),
                             "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + exec.toUtf8()
                                 + "\n" + extra.toUtf8()));
}

void TestGioDefaultHandler::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(file("data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(file("config")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(file("nodata")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(file("noconfig")));

    // The browser stand-in writes its arguments, one a line, and renames
    // the file into place so the test never reads half of it.
    const QString recorder = file("browser.sh");
    const QByteArray record = QFile::encodeName(file("arguments.txt"));
    QVERIFY(TestFiles::write(recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record
                                           + ".part' && mv '" + record + ".part' '" + record + "'\n"));
    QVERIFY(QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    writeEntry("lecture-browser.desktop", recorder + " --new-window %u");
    writeEntry("console-viewer.desktop", recorder + " %u", "Terminal=true\n");
    QVERIFY(QDir().mkpath(file("config")));
    QVERIFY(TestFiles::write(file("config/mimeapps.list"), "[Default Applications]\n"
                                                           "text/html=lecture-browser.desktop\n"
                                                           "text/x-lecture-console=console-viewer.desktop\n"));
}

// First: GIO loads at the first open, never with the program.
void TestGioDefaultHandler::startsTheDefaultProgramWithTheAddress()
{
    const QString page = file("Lecture Program/Voskhorn.htm");
    GioDefaultHandler browser(QStringLiteral("text/html"));
    QVERIFY(!LoadedLibraries::contain("libgio-2.0"));
    QCOMPARE(browser.open("file://" + page), DefaultHandler::Outcome::Started);
    QVERIFY(LoadedLibraries::contain("libgio-2.0"));

    QTRY_VERIFY(QFile::exists(file("arguments.txt")));
    const QStringList arguments = QString::fromUtf8(TestFiles::read(file("arguments.txt"))).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(arguments.size(), 2);
    QCOMPARE(arguments.first(), QStringLiteral("--new-window"));
    // GIO hands a local page over as a path or as a file address.
    QCOMPARE(QUrl::fromUserInput(arguments.last()).toLocalFile(), page);
}

void TestGioDefaultHandler::kindWithoutProgramIsNoneFound()
{
    GioDefaultHandler nobody(QStringLiteral("text/x-lecture-unclaimed"));
    QCOMPARE(nobody.open("file:///tmp/notes.txt"), DefaultHandler::Outcome::NoneFound);
}

void TestGioDefaultHandler::programThatCannotStartSaysSo()
{
    // No terminal program on the search path: the program that needs one
    // is found but cannot start.
    const QByteArray savedPath = qgetenv("PATH");
    QVERIFY(QDir().mkpath(file("emptybin")));
    qputenv("PATH", QFile::encodeName(file("emptybin")));
    GioDefaultHandler console(QStringLiteral("text/x-lecture-console"));
    const DefaultHandler::Outcome outcome = console.open("file:///tmp/notes.txt");
    qputenv("PATH", savedPath);
    QCOMPARE(outcome, DefaultHandler::Outcome::CouldNotStart);
}

QTEST_MAIN(TestGioDefaultHandler)
#include "tst_giodefaulthandler.moc"
