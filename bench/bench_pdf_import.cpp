// Imports a 100-page PDF as a show and, in the same run, renders the same
// pages at the same size with pdftoppm, the plain renderer to measure
// against. Every page carries text, vector drawings and a photograph of its
// own; the PDF is made here with QPdfWriter.
//
// Usage: bench_pdf_import [PAGES]   (100 when not given)
// Last line: "pdf pages: N import: A s pdftoppm: P s ratio: R", R = A / P.

#include "pdfimport/pdfimport.h"
#include "pdfimport/slidepagesize.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int DefaultPages = 100;

// A photograph's worth of detail: overlapping soft colour fields with grain.
QImage photograph(int seed)
{
    // The picture is RGB32, so each scan line below can be read and written directly as QRgb
    // values.
    QImage picture(1024, 768, QImage::Format_RGB32);
    // Seeded with the page number, so each page gets a photograph of its own and every run draws
    // the same ones.
    QRandomGenerator random(seed);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor::fromHsv(random.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(random.bounded(360), 160, 90));
    painter.fillRect(picture.rect(), sky);
    for (int blob = 0; blob < 40; ++blob) {
        QRadialGradient light(random.bounded(1024), random.bounded(768), 40 + random.bounded(200));
        light.setColorAt(0, QColor::fromHsv(random.bounded(360), 140, 240, 160));
        light.setColorAt(1, Qt::transparent);
        // Each gradient fills the whole picture but fades to transparent at its radius, so only a
        // soft round patch shows over the sky.
        painter.fillRect(picture.rect(), light);
    }
    // The painter has to end before the pixels are changed by hand, so all its drawing is in the
    // image first.
    painter.end();
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // bounded(24) gives 0 to 23, so the grain runs from -12 to +11 and is added alike to
            // all three channels; a red of 250 with +11 clamps to 255.
            const int grain = int(random.bounded(24)) - 12;
            line[x] = qRgb(qBound(0, qRed(line[x]) + grain, 255), qBound(0, qGreen(line[x]) + grain, 255),
                           qBound(0, qBlue(line[x]) + grain, 255));
        }
    }
    return picture;
}

void drawPage(QPainter &painter, int page)
{
    const QRectF area = painter.viewport();
    // Every position is in hundredths of the viewport width, so the layout follows whatever
    // resolution the writer paints at; a width of 1000 gives a unit of 10 and a title box starting
    // at x = 50.
    const qreal unit = area.width() / 100;
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28, QFont::Bold));
    painter.drawText(QRectF(5 * unit, 3 * unit, 90 * unit, 8 * unit), Qt::AlignLeft,
                     QStringLiteral("Lecture %1: the heart and its sounds").arg(page + 1));
    painter.setFont(QFont(QStringLiteral("DejaVu Serif"), 12));
    QString text;
    for (int line = 0; line < 14; ++line)
        text += QStringLiteral("Point %1: the second sound splits on inspiration as the pulmonary valve closes "
                               "a little later.\n")
                    .arg(line + 1);
    // The body text wraps in the left column, 48 units wide, leaving the right side for the
    // photograph.
    painter.drawText(QRectF(5 * unit, 13 * unit, 48 * unit, 50 * unit), Qt::TextWordWrap, text);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkBlue, unit / 4));
    QPainterPath wave;
    wave.moveTo(5 * unit, 60 * unit);
    for (int beat = 0; beat < 8; ++beat) {
        const qreal x = (5 + beat * 6) * unit;
        // Each beat rises and falls back to the base line over three units, then runs flat to the
        // next beat six units on; the eighth beat starts at 47 units and ends the trace at 53.
        wave.cubicTo(x + unit, 50 * unit, x + 2 * unit, 68 * unit, x + 3 * unit, 60 * unit);
        wave.lineTo(x + 6 * unit, 60 * unit);
    }
    painter.drawPath(wave);
    // The brush is translucent, so the six nested ellipses show where they overlap.
    painter.setBrush(QColor(200, 40, 40, 120));
    for (int ring = 0; ring < 6; ++ring)
        painter.drawEllipse(QPointF(30 * unit, 66 * unit), (2 + ring) * unit, (1 + ring) * unit);

    // The photograph is made while the PDF is written, so its cost falls outside both timings.
    painter.drawImage(QRectF(55 * unit, 13 * unit, 40 * unit, 30 * unit), photograph(page));
}

bool writeLecture(const QString &path, int pages)
{
    QPdfWriter writer(path);
    // No margins, so the painter's viewport is the whole landscape page.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The painter already opened the first page, so a new page is needed only before each
        // later one.
        if (page > 0)
            writer.newPage();
        drawPage(painter, page);
    }
    // end() reports whether the writing succeeded; main treats false as a PDF it could not make.
    return painter.end();
}

// Seconds the whole import takes, from opening the PDF to the show in place.
double timeImport(const QString &pdfPath)
{
    QElapsedTimer timer;
    timer.start();
    QPdfDocument document;
    // Loaded only for the page count start needs, and inside the timed span, since it is part of
    // the import's work.
    document.load(pdfPath);
    PdfImport import;
    QEventLoop loop;
    PdfImport::Result result = PdfImport::Result::Failed;
    // Connected before start, so no finished signal goes unseen; quitting the local loop ends the
    // wait below.
    QObject::connect(&import, &PdfImport::finished, &loop, [&](PdfImport::Result finished) {
        result = finished;
        loop.quit();
    });
    // A refused start returns -1 at once, without running the loop.
    if (!import.start(pdfPath, QString(), document.pageCount()))
        return -1;
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Any result other than Imported gives -1, the same mark of failure as pdftoppm's.
    return result == PdfImport::Result::Imported ? seconds : -1;
}

double timePdftoppm(const QString &pdfPath, const QSize &size, const QString &folder)
{
    // pdftoppm writes its pages with the given prefix into this folder, which has to exist first.
    QDir().mkpath(folder);
    QElapsedTimer timer;
    timer.start();
    // execute blocks until pdftoppm exits and returns its exit code, a negative value if it could
    // not start or crashed; only 0 counts as success.
    const int status = QProcess::execute(QStringLiteral("pdftoppm"),
                                         {QStringLiteral("-png"), QStringLiteral("-scale-to-x"),
                                          QString::number(size.width()), QStringLiteral("-scale-to-y"),
                                          QString::number(size.height()), pdfPath, folder + QStringLiteral("/page")});
    const double seconds = timer.nsecsElapsed() / 1e9;
    return status == 0 ? seconds : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen unless a platform is already set, so the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // toInt gives 0 for anything that is not a number, which the check below rejects.
    const int pages = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : DefaultPages;

    QTemporaryDir work;
    const QString pdfPath = work.filePath(QStringLiteral("lecture.pdf"));
    // A page count below 1 stops the run before any PDF is written.
    if (pages < 1 || !writeLecture(pdfPath, pages)) {
        std::fprintf(stderr, "could not make the PDF\n");
        return 1;
    }
    QPdfDocument document;
    document.load(pdfPath);
    // Both renderers draw at the size the import picks for the first page, so the ratio compares
    // equal work.
    const QSize size = SlidePageSize::forPage(document.pagePointSize(0));
    std::printf("PDF of %d pages, %lld bytes; pages rendered at %d x %d\n", document.pageCount(),
                QFileInfo(pdfPath).size(), size.width(), size.height());

    const double pdftoppm = timePdftoppm(pdfPath, size, work.filePath(QStringLiteral("pdftoppm")));
    const double imported = timeImport(pdfPath);
    // Either failure gives -1, so the check catches it; requiring more than zero also keeps the
    // ratio from dividing by zero.
    if (pdftoppm <= 0 || imported <= 0) {
        std::fprintf(stderr, "pdftoppm: %.2f s import: %.2f s: one of them failed\n", pdftoppm, imported);
        return 1;
    }
    std::printf("pdf pages: %d import: %.2f s pdftoppm: %.2f s ratio: %.2f\n", pages, imported, pdftoppm,
                imported / pdftoppm);
    return 0;
}
