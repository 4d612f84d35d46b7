#include "handouts/handoutcontents.h"
#include "handouts/handoutdialog.h"
#include "handouts/handoutexport.h"
#include "handouts/handoutlayout.h"
#include "records/lecturerecord.h"
#include "show/inkfile.h"
#include "show/speakernotes.h"
#include "support/mediakinds.h"
#include "support/scripteddialogservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a PDF page holds, as the plain renderer and text extractor read it.
struct PdfPage
{
    QSizeF points;
    // Each word with its box, in points from the page's top left.
    QList<QPair<QString, QRectF>> words;
};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCountOf(const QString &pdf)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

PdfPage pageOf(const QString &pdf, int page)
{
    PdfPage read;
    const QString text = run("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(text);
    read.points = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &found : word.globalMatch(text)) {
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        read.words.append({found.captured(5), QRectF(topLeft, bottomRight)});
    }
    return read;
}

// The page drawn at one pixel to a point.
QImage renderedPage(const QString &pdf, int page, const QString &folder)
{
    const QString stem = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    run("pdftoppm", {"-png", "-r", "72", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

// The box of the pixels near the colour, in points.
QRect boxOf(const QImage &page, const QColor &colour)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                    + qAbs(pixel.blue() - colour.blue()) < 60)
                box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

QColor colourOfSlide(int index)
{
    return QColor::fromHsv((index * 47) % 360, 255, 200);
}

struct ShowFolder
{
    ShowFolder() { dir = folder.path() + QDir::separator(); }

    QString addPicture(const QString &name, const QColor &colour, const QString &notes = QString())
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(dir + name);
        if (!notes.isEmpty())
            SpeakerNotes::write(dir, name, notes);
        return name;
    }

    QTemporaryDir folder;
    QString dir;
};

HandoutExport::Outcome exportAndWait(HandoutExport &exporter, const QList<HandoutSlide> &slides,
                                     const HandoutLayout &layout, const QString &path)
{
    QSignalSpy finished(&exporter, &HandoutExport::finished);
    if (!exporter.start(slides, layout, QStringLiteral("Auscultation"), path))
        return HandoutExport::Outcome::Failed;
    if (!finished.wait(60000))
        return HandoutExport::Outcome::Failed;
    return finished.first().first().value<HandoutExport::Outcome>();
}

} // namespace

// The handout PDF: where slides and notes land on its pages for every size
// and paper, what each kind of slide looks like there, a cancelled export,
// and which slides the handouts of a lecture hold.
class TestHandouts : public QObject
{
    Q_OBJECT

private slots:
    void layoutOnThePages_data();
    void layoutOnThePages();
    void eachKindOfSlideOnThePage();
    void everyKindOfFileOnThePage_data();
    void everyKindOfFileOnThePage();
    void cancelOrFailureKeepsTheOldFile_data();
    void cancelOrFailureKeepsTheOldFile();
    void lectureHandoutsHoldEachSlideShownOnce();
    void dialogExportsWithTheChoicesMade();
};

void TestHandouts::layoutOnThePages_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("notes");
    for (const int perPage : HandoutLayout::slideCounts()) {
        for (const auto paper : {QPageSize::A4, QPageSize::Letter}) {
            for (const bool notes : {false, true}) {
                const QString row = QStringLiteral("%1 on %2%3")
                                        .arg(perPage)
                                        .arg(paper == QPageSize::A4 ? "A4" : "Letter")
                                        .arg(notes ? ", notes" : "");
                QTest::newRow(qPrintable(row)) << perPage << int(paper) << notes;
            }
        }
    }
}

void TestHandouts::layoutOnThePages()
{
    QFETCH(int, perPage);
    QFETCH(int, paper);
    QFETCH(bool, notes);
    ShowFolder show;
    // One slide more than fills a page, so the last page is part full.
    const int slideCount = perPage + 1;
    QStringList names;
    for (int index = 0; index < slideCount; ++index)
        names << show.addPicture(QStringLiteral("s%1.png").arg(index), colourOfSlide(index),
                                 QStringLiteral("noteof%1 about the slide").arg(index));
    const HandoutLayout layout(QPageSize::PageSizeId(paper), perPage, notes);
    const QString pdf = show.dir + "handouts.pdf";
    HandoutExport exporter;
    QCOMPARE(exportAndWait(exporter, HandoutContents::ofShow(show.dir, names), layout, pdf),
             HandoutExport::Outcome::Written);

    QCOMPARE(pageCountOf(pdf), 2);
    const PdfPage first = pageOf(pdf, 1);
    const QSizeF expected = QPageSize(QPageSize::PageSizeId(paper)).sizePoints();
    QVERIFY(qAbs(first.points.width() - expected.width()) < 1 && qAbs(first.points.height() - expected.height()) < 1);

    const QImage page = renderedPage(pdf, 1, show.dir);
    QList<QRect> boxes;
    for (int index = 0; index < perPage; ++index) {
        const QRect box = boxOf(page, colourOfSlide(index));
        QVERIFY2(!box.isEmpty(), qPrintable(QStringLiteral("slide %1 is not on the first page").arg(index)));
        // Inside the margins, and the slides of a page all alike.
        QVERIFY(QRect(30, 30, page.width() - 60, page.height() - 60).contains(box));
        if (!boxes.isEmpty())
            QVERIFY(qAbs(box.width() - boxes.first().width()) <= 2 && qAbs(box.height() - boxes.first().height()) <= 2);
        // In reading order: below the one before, or beside it on its row.
        if (!boxes.isEmpty()) {
            const QRect before = boxes.last();
            QVERIFY(box.top() > before.bottom() || (qAbs(box.top() - before.top()) <= 2 && box.left() > before.right()));
        }
        for (const QRect &other : std::as_const(boxes))
            QVERIFY(!other.intersects(box));
        boxes << box;

        // The notes beside their slide: right of it on its row, or below
        // a slide alone on its page.
        QRectF noteWord;
        for (const auto &[word, where] : first.words) {
            if (word == QStringLiteral("noteof%1").arg(index))
                noteWord = where;
        }
        QCOMPARE(!noteWord.isNull(), notes);
        if (notes) {
            const bool beside = noteWord.left() >= box.right() && noteWord.top() >= box.top() - 2
                && noteWord.top() < box.bottom();
            const bool below = perPage == 1 && noteWord.top() >= box.bottom();
            QVERIFY2(beside || below, qPrintable(QStringLiteral("note %1 lies apart from its slide").arg(index)));
        }
    }
    // A grid without notes uses the page's width: more than one column for
    // four and six.
    if (!notes && perPage >= 4)
        QVERIFY(boxes.at(1).left() > boxes.at(0).right());
    // The rest on the last page, with the footer's page count.
    QVERIFY(!boxOf(renderedPage(pdf, 2, show.dir), colourOfSlide(perPage)).isEmpty());
    bool counted = false;
    for (const auto &[word, where] : pageOf(pdf, 2).words)
        counted = counted || word == QStringLiteral("2");
    QVERIFY(counted);
}

void TestHandouts::eachKindOfSlideOnThePage()
{
    ShowFolder show;
    const QString picture = show.addPicture("photo.jpg", QColor(0, 0, 200));
    // A green line across the picture, a quarter of the way down.
    InkStroke line;
    line.colour = QColor(0, 255, 0);
    line.width = 0.02;
    line.points = QPolygonF({QPointF(0.1, 0.25), QPointF(0.9, 0.25)});
    QVERIFY(InkFile::write(InkFile::pathFor(show.dir + picture), {line}));
    QFile::copy(HANDOUTS_MOVIE, show.dir + "movie.avi");
    QFile text(show.dir + "title.txt");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Background picture:none\nText:  Percussion\n\n\n\n\n\n\n\n\n\n");
    text.close();
    const QList<HandoutSlide> slides =
        HandoutContents::ofShow(show.dir, {picture, "title.txt", "movie.avi", "gone.jpg"});
    const QString pdf = show.dir + "kinds.pdf";
    HandoutExport exporter;
    QCOMPARE(exportAndWait(exporter, slides, HandoutLayout(QPageSize::A4, 4, false), pdf),
             HandoutExport::Outcome::Written);

    // The picture goes into the file JPEG-compressed; the only other image
    // is the movie's picture: the drawing stays vector strokes.
    const QStringList images = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    QCOMPARE(images.size(), 2);
    QVERIFY(images.first().contains(QLatin1String(" jpeg ")));
    // The text slide's caption is text on the page, and a missing picture
    // says which it is.
    QStringList words;
    for (const auto &[word, where] : pageOf(pdf, 1).words)
        words << word;
    QVERIFY2(words.contains("Percussion"), qPrintable(words.join(' ')));
    QVERIFY(words.contains("gone.jpg"));
    // The movie's first picture (red) with the play mark (white) over its middle.
    const QImage page = renderedPage(pdf, 1, show.dir);
    const QRect movie = boxOf(page, Qt::red);
    QVERIFY(!movie.isEmpty());
    const QRect photo = boxOf(page, QColor(0, 0, 200));
    QVERIFY(!photo.isEmpty());
    // The drawing lies where it was drawn on the picture.
    const QRect drawn = boxOf(page, QColor(0, 255, 0));
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(qAbs(drawn.center().y() - (photo.top() + photo.height() / 4)) <= 2, qPrintable(QString::number(drawn.center().y())));
    QVERIFY(qAbs(drawn.left() - (photo.left() + photo.width() / 10)) <= 3);
    QVERIFY(qAbs(drawn.right() - (photo.left() + photo.width() * 9 / 10)) <= 3);
    QCOMPARE(page.pixelColor(movie.center()), QColor(Qt::white));
}

void TestHandouts::everyKindOfFileOnThePage_data()
{
    MediaKinds::addPictureAndMovieRows();
}

// Each picture and movie kind a lecturer's folder holds, alone on its page:
// its colours upright where the slide is, and a file that cannot be read
// named there instead.
void TestHandouts::everyKindOfFileOnThePage()
{
    QFETCH(QString, path);
    QFETCH(MediaKinds::Quarters, quarters);
    ShowFolder show;
    const QString name = QFileInfo(path).fileName();
    QVERIFY(QFile::copy(path, show.dir + name));
    const HandoutLayout layout(QPageSize::A4, 1, false);
    const QString pdf = show.dir + "kind.pdf";
    HandoutExport exporter;
    QCOMPARE(exportAndWait(exporter, HandoutContents::ofShow(show.dir, {name}), layout, pdf),
             HandoutExport::Outcome::Written);

    if (quarters == MediaKinds::Quarters::Unreadable) {
        QStringList words;
        for (const auto &[word, where] : pageOf(pdf, 1).words)
            words << word;
        QVERIFY2(words.contains(name), qPrintable(words.join(' ')));
        return;
    }
    // Every kind is four units wide to three high, so fills the slide.
    const QRectF slide = layout.places().first().slide;
    const QSizeF shown = QSizeF(4, 3).scaled(slide.size(), Qt::KeepAspectRatio);
    const QRectF area(slide.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    const QString mismatch = MediaKinds::mismatch(renderedPage(pdf, 1, show.dir), area, quarters);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestHandouts::cancelOrFailureKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    // A file stands where the folder should be: nothing can be written.
    QTest::newRow("cannot be written") << false;
}

void TestHandouts::cancelOrFailureKeepsTheOldFile()
{
    QFETCH(bool, cancel);
    ShowFolder show;
    QStringList names;
    for (int index = 0; index < 40; ++index)
        names << show.addPicture(QStringLiteral("s%1.png").arg(index), colourOfSlide(index));
    QString pdf = show.dir + "handouts.pdf";
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the handouts of last year");
    old.close();
    if (!cancel)
        pdf += "/handouts.pdf";

    HandoutExport exporter;
    QSignalSpy finished(&exporter, &HandoutExport::finished);
    QVERIFY(exporter.start(HandoutContents::ofShow(show.dir, names), HandoutLayout(QPageSize::A4, 1, false),
                           QStringLiteral("Show"), pdf));
    if (cancel)
        exporter.cancel();
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().value<HandoutExport::Outcome>(),
             cancel ? HandoutExport::Outcome::Cancelled : HandoutExport::Outcome::Failed);
    QCOMPARE(exporter.problem().isEmpty(), cancel);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the handouts of last year"));
    // No half-written file is left beside it.
    QCOMPARE(QDir(show.dir).entryList({"*.pdf*", ".*pdf*"}, QDir::Files | QDir::Hidden), QStringList{"handouts.pdf"});
}

void TestHandouts::lectureHandoutsHoldEachSlideShownOnce()
{
    ShowFolder show;
    show.addPicture("a.png", Qt::red, QStringLiteral("first"));
    show.addPicture("b.png", Qt::green);
    show.addPicture("c.png", Qt::blue);
    LectureRecord record;
    record.showFolder = show.dir;
    for (const char *name : {"a.png", "b.png", "a.png", "c.png", "b.png"}) {
        RecordedSlide shown;
        shown.name = name;
        record.slides.append(shown);
    }
    const QList<HandoutSlide> slides = HandoutContents::ofLecture(record, QStringLiteral("/elsewhere/"));
    QStringList names;
    for (const HandoutSlide &slide : slides)
        names << slide.name;
    QCOMPARE(names, QStringList({"a.png", "b.png", "c.png"}));
    QCOMPARE(slides.first().notes, QStringLiteral("first"));
    QCOMPARE(slides.first().path, show.dir + "a.png");
}

void TestHandouts::dialogExportsWithTheChoicesMade()
{
    ShowFolder show;
    const QStringList names{show.addPicture("a.png", Qt::red, "alpha"), show.addPicture("b.png", Qt::green, "beta"),
                            show.addPicture("c.png", Qt::blue, "gamma")};
    ScriptedDialogService dialogs;
    // Named without its ending, as a lecturer may type it.
    dialogs.saveFileAnswers << show.dir + "chosen";
    HandoutDialog dialog(HandoutContents::ofShow(show.dir, names), "Show", show.dir + "offered.pdf", dialogs);
    auto *perPage = dialog.findChild<QComboBox *>("SlidesPerPage");
    perPage->setCurrentIndex(perPage->findText("2"));
    auto *paper = dialog.findChild<QComboBox *>("Paper");
    paper->setCurrentIndex(paper->findText("Letter"));
    dialog.findChild<QCheckBox *>("Notes")->setChecked(true);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.findChild<QPushButton *>("Export")->click();
    QCOMPARE(dialogs.shown.first().defaultText, show.dir + "offered.pdf");
    QVERIFY(accepted.wait(60000));

    const QString pdf = show.dir + "chosen.pdf";
    QCOMPARE(pageCountOf(pdf), 2);
    const PdfPage first = pageOf(pdf, 1);
    QVERIFY(qAbs(first.points.width() - 612) < 1);
    QStringList words;
    for (const auto &[word, where] : first.words)
        words << word;
    QVERIFY(words.contains("alpha") && words.contains("beta") && !words.contains("gamma"));
}

QTEST_MAIN(TestHandouts)
#include "tst_handouts.moc"
