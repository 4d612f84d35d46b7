// The editor's strip on a long show of large photographs: how soon the five
// thumbnails are drawn after the editor's load, how long a one-slide scroll
// step and a five-slide page step take until the strip shows its new
// slides, against the floor of one plain decode of such a photograph at
// thumbnail size, and the peak memory after scrolling the whole show end to
// end and back. The show is one 12-megapixel JPEG written once and copied
// 1001 times under different names: every slide still decodes in full from
// its own file.
//
// A line before the last gives the time of the five plain decodes of the
// shown slides started side by side on threads of their own, with nothing
// else running: what the machine's cores allow any strip at best.
#include "editor/moose.h"
#include "editor/moosenames.h"
#include "pictures/imageview.h"
#include "pictures/pictureloader.h"
#include "platform/memorypolicy.h"
#include "quietservices.h"
#include "show/showlist.h"
#include "state/sharedstate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kSlides = 1001;
constexpr int kSteps = 40;

QImage photograph()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(30, 80, 160));
    sky.setColorAt(1, QColor(220, 180, 90));
    painter.fillRect(picture.rect(), sky);
    QRandomGenerator random(7);
    for (int n = 0; n < 4000; ++n) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(QPoint(random.bounded(4000), random.bounded(3000)), random.bounded(8, 90),
                            random.bounded(8, 90));
    }
    return picture;
}

QList<ImageView *> stripOf(Moose &editor)
{
    QList<ImageView *> views;
    for (const char *name : MooseNames::StripViews)
        views << editor.findChild<ImageView *>(QString::fromLatin1(name));
    return views;
}

// Until every view holding a file shows its decode. The wait sleeps until
// the next event (a finished decode, a timer) instead of polling, so the UI
// thread leaves both cores to the decode workers as the program itself does.
double msUntilDrawn(const QList<ImageView *> &views, QElapsedTimer &clock)
{
    while (std::any_of(views.cbegin(), views.cend(), [](ImageView *view) { return view->isLoading(); }))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Five slides from the first, each decoded on a thread of its own.
double msForDecodesSideBySide(const QTemporaryDir &show, const QStringList &names, int first, const QSize &bounds)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> decoders;
    for (int n = first; n < first + 5; ++n)
        decoders.emplace_back([path = show.filePath(names.at(n)), bounds] { PictureLoader::loadToFit(path, bounds); });
    for (std::thread &decoder : decoders)
        decoder.join();
    return clock.nsecsElapsed() / 1e6;
}

double timedScroll(Moose &editor, const QList<ImageView *> &views, int to)
{
    QElapsedTimer clock;
    clock.start();
    editor.slides().scrollTo(to);
    return msUntilDrawn(views, clock);
}

} // namespace

int main(int argc, char **argv)
{
    // The allocator set up as the program sets it up.
    MemoryPolicy::shareWorkerHeaps();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir show;
    const QString first = show.filePath(QStringLiteral("photo0000.jpg"));
    if (!photograph().save(first, "JPG", 90)) {
        std::fprintf(stderr, "could not write the photograph\n");
        return 1;
    }
    QStringList names;
    for (int n = 0; n < kSlides; ++n) {
        const QString name = QStringLiteral("photo%1.jpg").arg(n, 4, 10, QLatin1Char('0'));
        if (n > 0)
            QFile::copy(first, show.filePath(name));
        names << name;
    }
    QFile list(show.filePath(QStringLiteral("show.shw")));
    if (!list.open(QIODevice::WriteOnly) || list.write(EncodeShowList(names)) < 0)
        return 1;
    list.close();

    SharedState state;
    state.ShowDir = show.path() + QLatin1Char('/');
    state.ShowFile = list.fileName();
    SilentDialogs dialogs;
    NoPrograms programs;
    Moose editor(state, dialogs, programs, nullptr);
    const QList<ImageView *> views = stripOf(editor);

    std::vector<double> floors;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer clock;
        clock.start();
        PictureLoader::loadToFit(show.filePath(names.at(500 + n)), views.first()->size());
        floors.push_back(clock.nsecsElapsed() / 1e6);
    }

    std::vector<double> sideBySide;
    for (int n = 0; n < 5; ++n)
        sideBySide.push_back(msForDecodesSideBySide(show, names, 600 + 5 * n, views.first()->size()));

    QElapsedTimer clock;
    clock.start();
    editor.load();
    editor.show();
    const double open = msUntilDrawn(views, clock);

    // Steps wait for the pages prepared ahead as a lecturer's pause would.
    const auto settle = [] {
        QEventLoop pause;
        QTimer::singleShot(300, &pause, &QEventLoop::quit);
        pause.exec();
    };
    std::vector<double> steps;
    for (int n = 1; n <= kSteps; ++n) {
        settle();
        steps.push_back(timedScroll(editor, views, n));
    }
    std::vector<double> pages;
    for (int n = 1; n <= kSteps / 4; ++n) {
        settle();
        pages.push_back(timedScroll(editor, views, kSteps + 5 * n));
    }
    for (int to = editor.slides().position(); to < kSlides; to += 5)
        timedScroll(editor, views, to);
    for (int to = kSlides - 1; to >= 0; to -= 5)
        timedScroll(editor, views, to);

    std::printf("five plain decodes side by side: %.1f ms (%.2f x floor)\n", median(sideBySide),
                median(sideBySide) / median(floors));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("strip open: %.1f ms step p50: %.1f ms page p50: %.1f ms floor: %.1f ms peak rss: %ld MB\n", open,
                median(steps), median(pages), median(floors), usage.ru_maxrss / 1024);
    return 0;
}
