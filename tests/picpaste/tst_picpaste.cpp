/*
 * Runs the built Picpaste program as a child process on an X display and checks the clipboard from
 * outside it with xclip. Each test first puts known text on the clipboard, then runs Picpaste with
 * some arguments. It then polls xclip until the clipboard offers a PNG, still holds the text, or
 * can no longer be read. runPicpaste treats any printed output as a failure. cleanup takes the
 * clipboard back so that a Picpaste still serving it ends before the next test.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Picpaste runs as a real process on a real X server; the clipboard is read
// back from another process (xclip), as any program pasting would.
class TestPicpaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leavesThePictureOnTheClipboardAfterReturning_data();
    void leavesThePictureOnTheClipboardAfterReturning();
    void noArgumentLeavesTheClipboardAlone();
    void unreadablePathsLeaveTheClipboardEmpty_data();
    void unreadablePathsLeaveTheClipboardEmpty();

private:
    static int runPicpaste(const QStringList &arguments);
    static QByteArray readClipboard(const QString &target, bool *ok = nullptr);
    static void putTextOnClipboard(const QByteArray &text);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPicpaste::initTestCase()
{
    // Skips every test at once when no display is set, since both Picpaste and xclip need one.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server (scripts/test.sh starts one)");
}

void TestPicpaste::init()
{
    // A fresh folder for each test row; replacing the pointer destroys the previous folder along
    // with its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPicpaste::cleanup()
{
    // Taking the clipboard ends a Picpaste that still holds it.
    putTextOnClipboard("done");
}

int TestPicpaste::runPicpaste(const QStringList &arguments)
{
    QProcess picpaste;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Forces the X platform plugin so the picture goes onto the X clipboard that xclip reads.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    picpaste.setProcessEnvironment(environment);
    picpaste.start(QStringLiteral(VOSKHORN_PROGRAM_DIR "/Picpaste"), arguments);
    // -1 means Picpaste did not return within five seconds; the tests need it to return while the
    // clipboard keeps the picture.
    if (!picpaste.waitForFinished(5000))
        return -1;
    const QByteArray output = picpaste.readAllStandardOutput() + picpaste.readAllStandardError();
    // Anything printed on either stream yields -2, so a test comparing the result with 0 also
    // fails when Picpaste prints a warning.
    return output.isEmpty() ? picpaste.exitCode() : -2;
}

QByteArray TestPicpaste::readClipboard(const QString &target, bool *ok)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-t", target, "-o"});
    const bool finished = xclip.waitForFinished(5000);
    if (ok)
        *ok = finished && xclip.exitCode() == 0;
    return xclip.readAllStandardOutput();
}

void TestPicpaste::putTextOnClipboard(const QByteArray &text)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    xclip.write(text);
    // Closing the write channel tells xclip its input has ended.
    xclip.closeWriteChannel();
    QVERIFY(xclip.waitForFinished(5000));
    // Polls until the text reads back, so the caller goes on only once the clipboard holds it.
    QTRY_COMPARE(readClipboard("UTF8_STRING"), text);
}

void TestPicpaste::leavesThePictureOnTheClipboardAfterReturning_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << "slide.jpg" << QByteArray("JPG");
    QTest::newRow("bitmap") << "slide.bmp" << QByteArray("BMP");
    QTest::newRow("blanks without quotes") << "lung lecture/slide 1.png" << QByteArray("PNG");
    // An empty format makes the test write the file with ImageMagick's convert instead of QImage.
    QTest::newRow("pcx through the fallback loader") << "slide.pcx" << QByteArray();
}

void TestPicpaste::leavesThePictureOnTheClipboardAfterReturning()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QImage picture(96, 64, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    const QString path = m_dir->filePath(fileName);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // convert draws the same 96 x 64 colour as picture, in a format QImage is not asked to write.
    if (format.isEmpty()) {
        QVERIFY(QProcess::execute("convert", {"-size", "96x64", "xc:rgb(200,30,40)", path}) == 0);
    } else {
        QVERIFY(picture.save(path, format.constData()));
    }
    // Known text goes first, so any picture found later can only have come from Picpaste.
    putTextOnClipboard("before");

    // The path is handed over in pieces, as a shell splits an unquoted path.
    QCOMPARE(runPicpaste(path.split(QLatin1Char(' '))), 0);

    // Polls the offered targets for up to ten seconds until a PNG is among them.
    QTRY_VERIFY_WITH_TIMEOUT(readClipboard("TARGETS").contains("image/png"), 10000);
    const QImage pasted = QImage::fromData(readClipboard("image/png"), "PNG");
    QCOMPARE(pasted.size(), picture.size());
    // Each channel of the centre pixel must be within 8 of 200, 30, 40, which leaves room for the
    // lossy JPEG row.
    const QColor centre = pasted.pixelColor(48, 32);
    QVERIFY2(qAbs(centre.red() - 200) < 8 && qAbs(centre.green() - 30) < 8 && qAbs(centre.blue() - 40) < 8,
             qPrintable(centre.name()));
}

void TestPicpaste::noArgumentLeavesTheClipboardAlone()
{
    putTextOnClipboard("keep this");
    // With no argument Picpaste still exits 0 without printing anything, and the earlier text
    // stays.
    QCOMPARE(runPicpaste({}), 0);
    QCOMPARE(readClipboard("UTF8_STRING"), QByteArray("keep this"));
}

void TestPicpaste::unreadablePathsLeaveTheClipboardEmpty_data()
{
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("path in double quotes") << true << QByteArray();
    QTest::newRow("not a picture") << false << QByteArray("plain words, no picture");
    // "<absent>" means no file is written; empty content writes a valid PNG, which is then passed
    // inside double quotes.
    QTest::newRow("missing file") << false << QByteArray("<absent>");
}

void TestPicpaste::unreadablePathsLeaveTheClipboardEmpty()
{
    QFETCH(bool, quoted);
    QFETCH(QByteArray, content);
    const QString path = m_dir->filePath("slide.png");
    if (content.isEmpty()) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(path));
    } else if (content != "<absent>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    putTextOnClipboard("before");

    QCOMPARE(runPicpaste({quoted ? "\"" + path + "\"" : path}), 0);

    bool readable = true;
    // The comma operator runs xclip and then tests the flag: the check passes once reading TARGETS
    // fails or times out, so the "before" text is no longer served.
    QTRY_VERIFY_WITH_TIMEOUT((readClipboard("TARGETS", &readable), !readable), 10000);
}

QTEST_GUILESS_MAIN(TestPicpaste)
#include "tst_picpaste.moc"
