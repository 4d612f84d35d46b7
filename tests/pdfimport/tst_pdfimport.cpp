/*
 * Tests the PDF import: how page sizes map to picture sizes, how page files are named, the show
 * folder it makes beside the PDF, the menu route through the shell, cancelling, unreadable files
 * and password-protected PDFs. init gives each test a fresh temporary folder holding a three-page
 * lecture PDF and resets the scripted dialogs, so their counts and answers do not carry over
 * between tests. import() runs one command and waits for its finished signal, collecting every
 * show file the command reports. ScriptedImportDialogs stands in for the password and progress
 * dialogs and records what the command asked of them.
 */
#include "pdfimport/pagefilename.h"
#include "pdfimport/pdfimportcommand.h"
#include "pdfimport/pdfimportdialogs.h"
#include "pdfimport/slidepagesize.h"
#include "platform/defaulthandler.h"
#include "shell/mainwindow.h"
#include "shell/mainwindownames.h"
#include "shell/shellcontroller.h"
#include "state/sharedstate.h"
#include "support/loadedlibraries.h"
#include "support/recordingprocesslauncher.h"
#include "support/scripteddialogservice.h"
#include "support/testfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers the password question and presses Cancel as scripted, and keeps
// the progress texts it was shown.
class ScriptedImportDialogs : public PdfImportDialogs
{
public:
    std::optional<QString> password(const QString &, const QString &) override
    {
        // Counted so tests can check the question is put exactly once, or not at all.
        ++passwordsAsked;
        // An empty optional is what the cancelled-question row gives.
        return passwordAnswer;
    }
    void showProgress(const QString &, int count, std::function<void()> onCancel) override
    {
        progressCount = count;
        // Kept so setProgress can press Cancel later, as a user would.
        m_cancel = std::move(onCancel);
    }
    void setProgress(const QString &text, int done) override
    {
        progressTexts << text;
        // std::exchange empties the stored callback before calling it, so Cancel fires at most
        // once however many progress calls follow.
        if (cancelAfterPages >= 0 && done >= cancelAfterPages && m_cancel)
            std::exchange(m_cancel, {})();
    }
    void hideProgress() override { ++progressHidden; }

    std::optional<QString> passwordAnswer;
    // Cancel is pressed once this many pages are written; -1 never.
    int cancelAfterPages = -1;
    int passwordsAsked = 0;
    int progressCount = 0;
    int progressHidden = 0;
    QStringList progressTexts;

private:
    std::function<void()> m_cancel;
};

class NoBrowser : public DefaultHandler
{
public:
    // Every address reports that no handler was found, so the shell never opens anything outside
    // the test.
    Outcome open(const QString &) override { return Outcome::NoneFound; }
};

// A4 with no margins, so drawing covers the whole sheet.
const QPageLayout Landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
const QPageLayout Portrait(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());

// Something like a photograph: soft gradients with grain.
QImage photograph()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    auto *random = QRandomGenerator::global();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 400, y * 255 / 300, 128 + random->bounded(64)));
    return picture;
}

// A landscape page with a black block in its middle, a portrait page with
// a title, and a landscape page filled by a photograph. The pages have no
// background of their own.
bool writeLecture(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageLayout(Landscape);
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    // A rectangle a quarter of the page's width and height, placed so its centre is the page
    // centre; the import test checks the page centre is black and a corner white.
    painter.fillRect(QRect(page.center() - QPoint(page.width() / 8, page.height() / 8), page.size() / 4),
                     Qt::black);
    // The layout is set before newPage so the new page takes the new orientation.
    writer.setPageLayout(Portrait);
    writer.newPage();
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    painter.drawText(painter.viewport(), Qt::AlignCenter, QStringLiteral("Auscultation"));
    writer.setPageLayout(Landscape);
    writer.newPage();
    painter.drawImage(painter.viewport(), photograph());
    // False if the PDF could not be written; init fails the test then.
    return painter.end();
}

} // namespace

class TestPdfImport : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void loadsThePdfLibraryAtTheFirstImport();
    void pagesFillTheSlideArea_data();
    void pagesFillTheSlideArea();
    void pageNamesSortInPageOrder_data();
    void pageNamesSortInPageOrder();

    void importsEveryPageIntoAFreeFolder_data();
    void importsEveryPageIntoAFreeFolder();
    void menuImportOpensTheShow();
    void cancelAfterTheFirstPageLeavesNothing();
    void unreadableFilesAreNamedAndMakeNothing_data();
    void unreadableFilesAreNamedAndMakeNothing();
    void protectedPdfAsksForItsPasswordOnce_data();
    void protectedPdfAsksForItsPasswordOnce();

private:
    // Runs the command on the PDF and waits until it has ended.
    void import(const QString &pdfPath);
    QStringList entries(const QString &folder) const;
    QString pdfPath(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogService m_dialogs;
    ScriptedImportDialogs m_importDialogs;
    QStringList m_imported;
};

void TestPdfImport::init()
{
    // A fresh folder per test, so listings start from the lecture PDF alone.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = ScriptedDialogService();
    m_importDialogs = ScriptedImportDialogs();
    m_imported.clear();
    // Written after the reset so every test has the same three-page lecture.
    QVERIFY(writeLecture(pdfPath("lecture.pdf")));
}

void TestPdfImport::import(const QString &pdfPath)
{
    // The command lives on this stack frame, so the wait below must end before it goes.
    PdfImportCommand command(m_dialogs, m_importDialogs);
    QSignalSpy finished(&command, &PdfImportCommand::finished);
    connect(&command, &PdfImportCommand::imported, this, [this](const QString &showFile) { m_imported << showFile; });
    command.run(nullptr, pdfPath);
    // Rendering and writing every page may take long, so the wait allows 60 s.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
}

QStringList TestPdfImport::entries(const QString &folder) const
{
    // Hidden and system entries are listed too, so a leftover hidden work folder would show;
    // sorting by name lets listings be compared with sorted lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Qt's PDF library brings ten libraries along: a program that imports
// nothing never loads it.
void TestPdfImport::loadsThePdfLibraryAtTheFirstImport()
{
    // Test slots run in declared order and this is the first one after init, so nothing in this
    // process has imported a PDF yet.
    QVERIFY(!LoadedLibraries::contain("libQt6Pdf"));
    import(pdfPath("lecture.pdf"));
    QCOMPARE(m_imported.size(), 1);
    QVERIFY(LoadedLibraries::contain("libQt6Pdf"));
}

void TestPdfImport::pagesFillTheSlideArea_data()
{
    QTest::addColumn<QSizeF>("points");
    QTest::addColumn<QSize>("pixels");
    // The rows imply an area of 1411 by 1080 pixels: 842 by 595 points is limited by width, giving
    // 1411 by 595 × 1411 / 842 ≈ 997.
    QTest::newRow("A4 landscape: as wide as the area") << QSizeF(842, 595) << QSize(1411, 997);
    // Limited by height instead: 595 × 1080 / 842 ≈ 763 wide.
    QTest::newRow("A4 portrait: as high as the area") << QSizeF(595, 842) << QSize(763, 1080);
    QTest::newRow("16:9 slide") << QSizeF(960, 540) << QSize(1411, 794);
    // 720 / 540 is wider than 1411 / 1080, so the width is 1411 and the height is 1411 × 3 / 4 ≈
    // 1058.
    QTest::newRow("4:3 slide: a little wider than the area") << QSizeF(720, 540) << QSize(1411, 1058);
    QTest::newRow("the slide proportion itself") << QSizeF(9600, 7350) << QSize(1411, 1080);
    // A page with zero width gets an invalid size.
    QTest::newRow("no size") << QSizeF(0, 595) << QSize();
}

void TestPdfImport::pagesFillTheSlideArea()
{
    QFETCH(QSizeF, points);
    QFETCH(QSize, pixels);
    QCOMPARE(SlidePageSize::forPage(points), pixels);
}

void TestPdfImport::pageNamesSortInPageOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("name");
    // Numbers start at 1 and are zero-padded to at least three digits, or to the page count's
    // digits: 1000 pages give four.
    QTest::newRow("first of three") << 0 << 3 << "page-001.png";
    QTest::newRow("last of 999") << 998 << 999 << "page-999.png";
    QTest::newRow("first of 1000") << 0 << 1000 << "page-0001.png";
    QTest::newRow("last of 1000") << 999 << 1000 << "page-1000.png";
}

void TestPdfImport::pageNamesSortInPageOrder()
{
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(QString, name);
    QCOMPARE(PageFileName::of(page, pageCount), name);
}

void TestPdfImport::importsEveryPageIntoAFreeFolder_data()
{
    QTest::addColumn<QStringList>("takenFolders");
    QTest::addColumn<QStringList>("takenFiles");
    QTest::addColumn<QString>("folder");
    QTest::newRow("fresh") << QStringList() << QStringList() << "lecture";
    // A taken name gets " (2)", then " (3)", and a plain file with that name counts as taken.
    QTest::newRow("taken by a folder") << QStringList{"lecture"} << QStringList() << "lecture (2)";
    QTest::newRow("taken twice, by a folder and a file")
        << QStringList{"lecture"} << QStringList{"lecture (2)"} << "lecture (3)";
}

void TestPdfImport::importsEveryPageIntoAFreeFolder()
{
    QFETCH(QStringList, takenFolders);
    QFETCH(QStringList, takenFiles);
    QFETCH(QString, folder);
    for (const QString &name : takenFolders)
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    for (const QString &name : takenFiles)
        QVERIFY(TestFiles::write(pdfPath(name), "keep me"));
    // Listed before the import, so exactly one new entry can be expected.
    const QStringList before = entries(m_dir->path());

    import(pdfPath("lecture.pdf"));

    const QString show = m_dir->filePath(folder);
    QCOMPARE(m_imported, QStringList{show + "/show.shw"});
    // A successful import shows no dialog.
    QVERIFY(m_dialogs.shown.isEmpty());
    // The one new entry is the show: no hidden work folder stays behind,
    // and what held the name before is as it was.
    QStringList expected = before;
    expected << folder;
    expected.sort();
    QCOMPARE(entries(m_dir->path()), expected);
    for (const QString &name : takenFolders)
        QVERIFY(entries(m_dir->filePath(name)).isEmpty());
    for (const QString &name : takenFiles)
        QCOMPARE(TestFiles::read(pdfPath(name)), QByteArray("keep me"));

    QCOMPARE(entries(show), (QStringList{"page-001.png", "page-002.png", "page-003.png", "show.shw"}));
    // The show file lists the pages in order, each line ending in CR LF.
    QCOMPARE(TestFiles::read(show + "/show.shw"), QByteArray("page-001.png\r\npage-002.png\r\npage-003.png\r\n"));
    const QImage landscape(show + "/page-001.png");
    // The same sizes as the first two rows of pagesFillTheSlideArea.
    QCOMPARE(landscape.size(), QSize(1411, 997));
    // Paper where the page has nothing, the page's own drawing where it has.
    QCOMPARE(landscape.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(landscape.pixel(landscape.rect().center()), qRgb(0, 0, 0));
    QCOMPARE(QImage(show + "/page-002.png").size(), QSize(763, 1080));
    const QImage photographed(show + "/page-003.png");
    QCOMPARE(photographed.size(), QSize(1411, 997));
    // The photograph's blue never drops below 128; the lower bound leaves room for small changes
    // in rendering.
    QVERIFY(qBlue(photographed.pixel(photographed.rect().center())) >= 120);

    // One progress step per page, with texts counting from 1.
    QCOMPARE(m_importDialogs.progressCount, 3);
    QCOMPARE(m_importDialogs.progressTexts.first(), "Page 1 of 3");
    QCOMPARE(m_importDialogs.progressTexts.last(), "Page 3 of 3");
    QCOMPARE(m_importDialogs.progressHidden, 1);
}

void TestPdfImport::menuImportOpensTheShow()
{
    SharedState state;
    RecordingProcessLauncher launcher;
    NoBrowser browser;
    // Built on the test's scripted dialogs and recording launcher, so the menu route uses the same
    // dialog answers and records as import().
    ShellController shell(state, m_dialogs, launcher, browser);
    shell.setPdfImportDialogs(m_importDialogs);
    shell.showMainWindow();
    MainWindow *window = shell.mainWindow();
    // No show is open yet, so the panel starts hidden.
    QVERIFY(window->findChild<QWidget *>(MainWindowNames::Panel)->isHidden());

    // Queued before the action so the file dialog it opens answers with the lecture.
    m_dialogs.openFileAnswers.enqueue(pdfPath("lecture.pdf"));
    window->findChild<QAction *>(MainWindowNames::ImportPdf)->trigger();
    QCOMPARE(m_dialogs.shown.first().title, "Import PDF");
    QCOMPARE(m_dialogs.shown.first().text, "PDF (*.pdf)|*.pdf|");

    // The shell opens the show only after the import has finished, so the state is polled.
    QTRY_COMPARE_WITH_TIMEOUT(state.ShowFileName, QString("show.shw"), 60000);
    QCOMPARE(state.ShowDir, m_dir->filePath("lecture") + "/");
    QCOMPARE(state.ShowFile, state.ShowDir + "show.shw");
    // Opening the show also makes its folder the process's current folder.
    QCOMPARE(QDir::currentPath(), m_dir->filePath("lecture"));
    QVERIFY(!window->findChild<QWidget *>(MainWindowNames::Panel)->isHidden());
    QVERIFY(window->findChild<QMenu *>(MainWindowNames::ShowMenu)->isEnabled());
}

void TestPdfImport::cancelAfterTheFirstPageLeavesNothing()
{
    // The lecture has three pages, so the import is cancelled part-way through.
    m_importDialogs.cancelAfterPages = 1;
    import(pdfPath("lecture.pdf"));

    QVERIFY(m_imported.isEmpty());
    // No show folder and no partial pages remain.
    QCOMPARE(entries(m_dir->path()), QStringList{"lecture.pdf"});
    QCOMPARE(m_importDialogs.progressHidden, 1);
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().text, "The import of \"lecture.pdf\" was cancelled. No show was made.");
}

void TestPdfImport::unreadableFilesAreNamedAndMakeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a PDF") << "notes.pdf" << QByteArray("These are notes, not a PDF.\r\n")
                               << "\"notes.pdf\" is damaged or is not a PDF. No show was made.";
    // The lecture with everything after its header overwritten.
    QTest::newRow("damaged") << "damaged.pdf" << QByteArray("damaged lecture")
                             << "\"damaged.pdf\" is damaged or is not a PDF. No show was made.";
    QTest::newRow("missing") << "missing.pdf" << QByteArray()
                             << "The file \"missing.pdf\" cannot be opened. No show was made.";
}

void TestPdfImport::unreadableFilesAreNamedAndMakeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    if (content == "damaged lecture") {
        const QByteArray lecture = TestFiles::read(pdfPath("lecture.pdf"));
        // Keeps the first 16 bytes and replaces the rest with zero bytes, so the file keeps its
        // length.
        content = lecture.left(16) + QByteArray(lecture.size() - 16, '\0');
    }
    // The missing row writes no file.
    if (!content.isEmpty())
        QVERIFY(TestFiles::write(pdfPath(name), content));
    const QStringList before = entries(m_dir->path());

    import(pdfPath(name));

    QVERIFY(m_imported.isEmpty());
    QCOMPARE(entries(m_dir->path()), before);
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown.first().text, message);
    QCOMPARE(m_dialogs.shown.first().icon, DialogService::Icon::Critical);
    // A file that cannot be read never reaches the password question.
    QCOMPARE(m_importDialogs.passwordsAsked, 0);
}

void TestPdfImport::protectedPdfAsksForItsPasswordOnce_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("imported");
    QTest::addColumn<QString>("message");
    // Matches the user password qpdf encrypts the file with below.
    QTest::newRow("right password") << std::optional<QString>("stethoscope") << true << QString();
    QTest::newRow("wrong password") << std::optional<QString>("sphygmomanometer") << false
                                    << "The password for \"locked.pdf\" is not right. No show was made.";
    // An empty answer cancels the question, and then no message is shown.
    QTest::newRow("question cancelled") << std::optional<QString>() << false << QString();
}

void TestPdfImport::protectedPdfAsksForItsPasswordOnce()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, imported);
    QFETCH(QString, message);
    const QString qpdf = QStandardPaths::findExecutable("qpdf");
    if (qpdf.isEmpty())
        QSKIP("qpdf is not installed: no password-protected PDF can be made");
    // qpdf's encrypt form takes a user password, an owner password and a 256-bit key length, then
    // the input and output files.
    QCOMPARE(QProcess::execute(qpdf, {"--encrypt", "stethoscope", "owner-secret", "256", "--",
                                      pdfPath("lecture.pdf"), pdfPath("locked.pdf")}),
             0);
    m_importDialogs.passwordAnswer = answer;

    import(pdfPath("locked.pdf"));

    // Once even for a wrong answer: the question is not repeated.
    QCOMPARE(m_importDialogs.passwordsAsked, 1);
    // The show folder takes the locked PDF's base name.
    QCOMPARE(QFileInfo::exists(m_dir->filePath("locked/page-003.png")), imported);
    QCOMPARE(m_imported.size(), imported ? 1 : 0);
    QCOMPARE(m_dialogs.shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(m_dialogs.shown.first().text, message);
    // A failed or cancelled import leaves only the two PDFs.
    QCOMPARE(entries(m_dir->path()), imported ? (QStringList{"lecture.pdf", "locked", "locked.pdf"})
                                              : (QStringList{"lecture.pdf", "locked.pdf"}));
}

QTEST_MAIN(TestPdfImport)
#include "tst_pdfimport.moc"
