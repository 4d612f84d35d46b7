// Frames a transition of about one second paints and commits per second
// on Wayland, full screen at 1280 x 720 on a headless weston of its own,
// where Qt paces each new frame by the compositor's frame callback. The
// median of several runs; the last line is
// "wayland frames per second: N". The machine's load is printed first:
// figures taken while it is above the number of cores are not goals.
#include "benchpictures.h"

#include "pictures/imageview.h"
#include "support/westonsession.h"
#include "transitions/effecttable.h"
#include "transitions/transitiontiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kWantedMs = 1000;
constexpr int kWaitMs = 10000;

// Counts the frames the view paints; on Wayland each one is committed.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Transition
{
    int effect = 0;
    int speed = 0;
    int durationMs = 0;
};

// The effect and speed whose transition lasts closest to a second.
Transition aboutOneSecond()
{
    Transition best;
    for (int effect : EffectTable::numbers()) {
        for (int speed = 1; speed <= 500; ++speed) {
            const int ms = TransitionTiming::durationMs(effect, speed);
            if (std::abs(ms - kWantedMs) < std::abs(best.durationMs - kWantedMs))
                best = {effect, speed, ms};
        }
    }
    return best;
}

bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// One transition from the picture on screen to the other: frames per second.
double runOnce(ImageView &view, PaintCounter &counter, const QImage &to)
{
    QEventLoop finished;
    QObject::connect(&view, &ImageView::transitionFinished, &finished, &QEventLoop::quit);
    QTimer::singleShot(kWaitMs, &finished, &QEventLoop::quit);
    counter.paints = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    view.setPicture(to);
    finished.exec();
    return counter.paints * 1000.0 / std::max<qint64>(1, elapsed.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average: %s", load.readLine().constData());
    WestonSession weston;
    QString reason;
    if (!weston.start(WestonSession::Outputs::OneHeadless, &reason)) {
        std::fprintf(stderr, "cannot run: %s\n", qPrintable(reason));
        return 1;
    }
    QApplication app(argc, argv);
    const Transition transition = aboutOneSecond();
    std::printf("effect %d at speed %d: %d ms\n", transition.effect, transition.speed, transition.durationMs);

    ImageView view;
    PaintCounter counter;
    view.installEventFilter(&counter);
    view.setEffect(transition.effect);
    view.setEffectSpeed(transition.speed);
    view.showFullScreen();
    if (!waitFor([&] { return view.windowHandle()->isExposed() && view.size() == QSize(1280, 720); })) {
        std::fprintf(stderr, "the window was not shown full screen at 1280 x 720\n");
        return 1;
    }
    const QImage pictures[] = {BenchPictures::oldPicture(view.size()), BenchPictures::newPicture(view.size())};
    std::vector<double> rates;
    for (int run = 0; run < kRuns; ++run) {
        const double rate = runOnce(view, counter, pictures[run % 2]);
        std::printf("run %d: %.1f frames per second\n", run + 1, rate);
        rates.push_back(rate);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("wayland frames per second: %.0f\n", rates[rates.size() / 2]);
    return 0;
}
