/*
 * Runs the hello program as a child process in a fresh scratch folder and checks what it leaves
 * there. Each test may first write a starting file with writeBytes, then calls runHello and
 * compares its result with empty bytes. It then inspects the folder. runHello turns a hang or a
 * failing exit into a marker string, so that one comparison fails on silence being broken in any
 * way.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// hello runs as a real process in a scratch folder, which is also its
// working folder, so relative names land there.
class TestHello : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptiesOrCreatesTheNamedFile_data();
    void emptiesOrCreatesTheNamedFile();
    void refusedNamesChangeNothing_data();
    void refusedNamesChangeNothing();
    void longNamesAreCutTo255Characters();

private:
    QByteArray runHello(const QStringList &arguments);
    void writeBytes(const QString &name, const QByteArray &bytes);

    // Replaced in init before every test function and data row, so files from one row never reach
    // the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHello::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray TestHello::runHello(const QStringList &arguments)
{
    QProcess hello;
    hello.setWorkingDirectory(m_dir->path());
    hello.start(QStringLiteral(VOSKHORN_PROGRAM_DIR "/hello"), arguments);
    // Ten seconds: a hung hello yields a marker string instead of stalling the suite.
    if (!hello.waitForFinished(10000))
        return "<did not finish>";
    if (hello.exitStatus() != QProcess::NormalExit || hello.exitCode() != 0)
        return "<exit code " + QByteArray::number(hello.exitCode()) + ">";
    // Both streams joined, so any message hello prints, on either stream, makes the caller's
    // comparison with empty bytes fail.
    return hello.readAllStandardOutput() + hello.readAllStandardError();
}

void TestHello::writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestHello::emptiesOrCreatesTheNamedFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("existedBefore");
    QTest::newRow("existing file") << QStringList{"notes.txt"} << "notes.txt" << true;
    QTest::newRow("new file") << QStringList{"fresh.txt"} << "fresh.txt" << false;
    QTest::newRow("arguments joined by one blank") << QStringList{"my", "notes.txt"} << "my notes.txt" << false;
    QTest::newRow("leading blanks skipped, trailing kept")
        << QStringList{"  padded.txt "} << "padded.txt " << false;
    // Marked as existing, so a non-ASCII name must also be found and emptied, not just created.
    QTest::newRow("name outside ascii") << QStringList{"Vortrag über Lunge.txt"} << "Vortrag über Lunge.txt" << true;
}

void TestHello::emptiesOrCreatesTheNamedFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);
    QFETCH(bool, existedBefore);
    // Only existing rows get content, which makes the later size of 0 prove the file was emptied.
    if (existedBefore)
        writeBytes(fileName, "some lecture notes");

    QCOMPARE(runHello(arguments), QByteArray());

    const QFileInfo result(m_dir->filePath(fileName));
    QVERIFY2(result.isFile(), qPrintable(fileName));
    QCOMPARE(result.size(), 0);
}

void TestHello::refusedNamesChangeNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList{};
    QTest::newRow("only blanks") << QStringList{"   "};
    QTest::newRow("in double quotes") << QStringList{"\"notes.txt\""};
    QTest::newRow("wildcard star") << QStringList{"*.txt"};
    QTest::newRow("wildcard question mark") << QStringList{"note?.txt"};
    QTest::newRow("angle bracket") << QStringList{"notes<1>.txt"};
    QTest::newRow("pipe") << QStringList{"a|b"};
    QTest::newRow("missing folder") << QStringList{"nowhere/notes.txt"};
}

void TestHello::refusedNamesChangeNothing()
{
    QFETCH(QStringList, arguments);
    writeBytes("notes.txt", "keep me");
    QCOMPARE(runHello(arguments), QByteArray());
    // Hidden is included so that a stray dot-file created by hello would also show up as a change.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"notes.txt"});
    // 7 is the length of "keep me": the file was neither emptied nor rewritten.
    QCOMPARE(QFileInfo(m_dir->filePath("notes.txt")).size(), 7);
}

void TestHello::longNamesAreCutTo255Characters()
{
    const QString ascii = QString(300, QLatin1Char('n'));
    QCOMPARE(runHello({ascii}), QByteArray());
    // 300 'n's as the name: the file that must exist is named by the first 255 of them.
    QVERIFY(QFileInfo(m_dir->filePath(ascii.left(255))).isFile());

    // A folder of 100 two-byte characters: the cut counts characters, so
    // 154 of the 200 letters after it remain (not 54, as a byte count would).
    const QString folder = QString(100, QChar(u'é'));
    // Created beforehand, because a name inside a missing folder is refused, as the "missing
    // folder" row shows.
    QVERIFY(QDir(m_dir->path()).mkdir(folder));
    QCOMPARE(runHello({folder + "/" + QString(200, QLatin1Char('m'))}), QByteArray());
    QCOMPARE(QDir(m_dir->filePath(folder)).entryList(QDir::Files),
             QStringList{QString(154, QLatin1Char('m'))});
}

QTEST_GUILESS_MAIN(TestHello)
#include "tst_hello.moc"
