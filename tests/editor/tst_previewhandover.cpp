/*
 * Tests PreviewHandOver with a scripted dialog service and a recording process launcher. Each test
 * first creates a temporary directory holding ArtZelk.exe and heart.jpg, then puts text on the
 * clipboard. toPaintProgram starts the configured paint program, and toEffectsEditor starts
 * ArtZelk.exe from the folder it is given, each with the preview's file as argument. In every case
 * the picture goes on the clipboard in place of the text. An empty paint program, a launcher that
 * fails, or an absent effects editor each bring one warning dialog naming the program, and the
 * picture is still copied.
 */
#include "editor/previewhandover.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Given to the constructor and expected back unchanged as the started program.
const QString Paint = QStringLiteral("/usr/bin/paint-program");

// A fixed 40x30 image, compared with what the clipboard returns.
QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    return image;
}

} // namespace

// Handing the preview to the paint program and the effects editor: what
// goes on the clipboard, what each program is started with, and what the
// lecturer hears when a program is missing or does not start.
class TestPreviewHandOver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void programsGetThePreviewsFile_data();
    void programsGetThePreviewsFile();
    void missingProgramIsNamed_data();
    void missingProgramIsNamed();

private:
    // The trailing separator lets file names be appended directly; toEffectsEditor receives this
    // as its folder.
    QString home() const { return m_dir->path() + QDir::separator(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogService m_dialogs;
    RecordingProcessLauncher m_launcher;
};

void TestPreviewHandOver::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the file's presence matters: the "missing effects" row points at a folder without it.
    QVERIFY(TestFiles::write(home() + "ArtZelk.exe", "#!/bin/sh\n"));
    QVERIFY(TestFiles::write(home() + "heart.jpg", "picture"));
    // Both test doubles are reset so shown dialogs and recorded starts count from zero in each
    // row.
    m_dialogs = ScriptedDialogService();
    m_launcher = RecordingProcessLauncher();
    // Text left here lets the checks below see that a hand-over replaces it.
    QApplication::clipboard()->setText("left over");
}

void TestPreviewHandOver::programsGetThePreviewsFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // "HOME/" is replaced with the temporary path when comparing, since that path exists only
    // after init.
    QTest::newRow("paint") << "paint" << true << Paint << QStringList{"HOME/heart.jpg"};
    // With an empty preview, the paint program is started with no arguments at all.
    QTest::newRow("paint, empty preview") << "paint" << false << Paint << QStringList();
    QTest::newRow("effects editor") << "effects" << true << "HOME/ArtZelk.exe" << QStringList{"HOME/heart.jpg"};
    // One argument, empty, when the preview shows nothing.
    QTest::newRow("effects editor, empty preview") << "effects" << false << "HOME/ArtZelk.exe" << QStringList{""};
}

void TestPreviewHandOver::programsGetThePreviewsFile()
{
    QFETCH(QString, target);
    QFETCH(bool, withPicture);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const QString file = withPicture ? home() + "heart.jpg" : QString();
    const QImage image = withPicture ? picture() : QImage();

    PreviewHandOver handOver(m_dialogs, m_launcher, Paint);
    target == "paint" ? handOver.toPaintProgram(image, file) : handOver.toEffectsEditor(image, file, home());

    QCOMPARE(m_launcher.started.size(), 1);
    // QString::replace changes program in place before the comparison.
    QCOMPARE(m_launcher.started.first().program, program.replace("HOME/", home()));
    arguments.replaceInStrings("HOME/", home());
    QCOMPARE(m_launcher.started.first().arguments, arguments);
    QVERIFY(m_dialogs.shown.isEmpty());
    // The clipboard holds the picture alone, or nothing for an empty preview.
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    // No text shows that the "left over" text was replaced or cleared.
    QVERIFY(!clipboard || !clipboard->hasText());
    // An empty preview must leave no image on the clipboard.
    QCOMPARE(clipboard && clipboard->hasImage(), withPicture);
    if (withPicture)
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture());
}

void TestPreviewHandOver::missingProgramIsNamed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("paintProgram");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("named");
    // With no paint program configured, the warning says "No paint program" instead of a path.
    QTest::newRow("no paint program") << "paint" << QString() << true << "No paint program";
    QTest::newRow("paint program fails") << "paint" << Paint << false << Paint;
    QTest::newRow("effects editor fails") << "effects" << Paint << false << "HOME/ArtZelk.exe";
    // The launcher would succeed here, but the warning comes because ArtZelk.exe is not in that
    // folder.
    QTest::newRow("effects editor missing") << "missing effects" << Paint << true << "HOME/missing/ArtZelk.exe";
}

void TestPreviewHandOver::missingProgramIsNamed()
{
    QFETCH(QString, target);
    QFETCH(QString, paintProgram);
    QFETCH(bool, starts);
    QFETCH(QString, named);
    // Decides whether each recorded start reports success.
    m_launcher.succeeds = starts;
    PreviewHandOver handOver(m_dialogs, m_launcher, paintProgram);

    if (target == "paint")
        handOver.toPaintProgram(picture(), home() + "heart.jpg");
    else
        handOver.toEffectsEditor(picture(), home() + "heart.jpg",
                                 target == "effects" ? home() : home() + "missing/");

    QCOMPARE(m_dialogs.shown.size(), 1);
    const QString text = m_dialogs.shown.first().text;
    // On failure, QVERIFY2 prints the dialog text that was actually shown.
    QVERIFY2(text.contains(named.replace("HOME/", home())), qPrintable(text));
    QCOMPARE(m_dialogs.shown.first().icon, DialogService::Icon::Warning);
    // The picture is on the clipboard all the same.
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture());
}

QTEST_MAIN(TestPreviewHandOver)
#include "tst_previewhandover.moc"
