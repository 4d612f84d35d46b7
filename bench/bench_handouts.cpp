// Handouts of a 100-slide show of 12-megapixel photographs, each with a
// drawing of 50 strokes, four to a page on A4: the export from its start to the finished file, against the decode
// floor, the same pictures decoded and scaled to print size on every core
// as the editor's strip decodes them, and the size of the PDF. Pictures are
// twelve distinct photographs copied under a hundred names. Run it quietly
// (`nice -n 19` on an otherwise idle machine) for goal figures.

#include "handouts/handoutcontents.h"
#include "handouts/handoutexport.h"
#include "handouts/handoutwriter.h"
#include "pictures/pictureloader.h"
#include "show/inkfile.h"

#include "benchpictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>

namespace {

constexpr int DistinctPictures = 12;
constexpr int SlideCount = 100;
constexpr int SlidesPerPage = 4;
constexpr int StrokesOnEachSlide = 50;

// Fifty scribbles of forty points in the pens' colours, as a busy slide has.
QList<InkStroke> strokes(int slide)
{
    const QList<QColor> pens{Qt::red, Qt::blue, Qt::green, Qt::black, QColor(255, 255, 0, 128)};
    QList<InkStroke> drawn;
    for (int stroke = 0; stroke < StrokesOnEachSlide; ++stroke) {
        InkStroke line;
        line.colour = pens.at((slide + stroke) % pens.size());
        line.width = stroke % 2 ? 0.004 : 0.012;
        line.drawnAtMs = stroke * 1000;
        const QPointF start((stroke / 10) / 5.0 + 0.02, (stroke % 10) / 10.0 + 0.02);
        for (int point = 0; point < 40; ++point)
            line.points << start + QPointF(point * 0.004, (point % 2) * 0.02);
        drawn << line;
    }
    return drawn;
}

QStringList makeShow(const QString &folder)
{
    QStringList names;
    for (int index = 0; index < DistinctPictures; ++index)
        BenchPictures::photograph(index).save(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(index)), "JPG", 90);
    for (int slide = 0; slide < SlideCount; ++slide) {
        const QString name = QStringLiteral("slide%1.jpg").arg(slide, 3, 10, QLatin1Char('0'));
        QFile::copy(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(slide % DistinctPictures)),
                    QDir(folder).filePath(name));
        InkFile::write(InkFile::pathFor(QDir(folder).filePath(name)), strokes(slide));
        names << name;
    }
    return names;
}

double decodeFloorSeconds(const QList<HandoutSlide> &slides, const QSize &bounds)
{
    QElapsedTimer clock;
    clock.start();
    QtConcurrent::blockingMap(slides, [bounds](const HandoutSlide &slide) {
        if (PictureLoader::loadToFit(slide.path, bounds).isNull())
            std::printf("could not decode %s\n", qPrintable(slide.path));
    });
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    // No window shows: any machine runs it, with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const QString showDir = folder.path() + QDir::separator();
    const QList<HandoutSlide> slides = HandoutContents::ofShow(showDir, makeShow(folder.path()));
    const HandoutLayout layout(QPageSize::A4, SlidesPerPage, false);
    const QSize bounds = HandoutWriter(layout, QString()).printBounds();

    const double floor = decodeFloorSeconds(slides, bounds);
    const QString pdf = showDir + QStringLiteral("handouts.pdf");
    HandoutExport exporter;
    QEventLoop wait;
    HandoutExport::Outcome outcome = HandoutExport::Outcome::Failed;
    QObject::connect(&exporter, &HandoutExport::finished, &wait, [&](HandoutExport::Outcome result) {
        outcome = result;
        wait.quit();
    });
    QElapsedTimer clock;
    clock.start();
    exporter.start(slides, layout, QStringLiteral("Benchmark"), pdf);
    wait.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (outcome != HandoutExport::Outcome::Written) {
        std::printf("the export failed: %s\n", qPrintable(exporter.problem()));
        return 1;
    }
    std::printf("pictures decoded at %dx%d on %d threads\n", bounds.width(), bounds.height(),
                QThreadPool::globalInstance()->maxThreadCount());
    std::printf("handout pages: %d slides: %lld seconds: %.2f decode floor: %.2f pdf MB: %.1f\n",
                layout.pageCount(int(slides.size())), static_cast<long long>(slides.size()), seconds, floor,
                QFileInfo(pdf).size() / 1e6);
    return 0;
}
