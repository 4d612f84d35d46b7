// Frame times of every transition at the slide window's size, at full HD
// and at 4k (a slide filling a 4k screen is smaller still), against a plain full-frame draw measured in the same run, plus how
// many effects are told apart at half-way and the decode of a large JPEG
// at display size against a full-size decode.
#include "benchpictures.h"

#include "pictures/pictureloader.h"
#include "transitions/effecttable.h"
#include "transitions/transitionrenderer.h"
#include "transitions/transitiontiming.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRefreshHz = 60;
// Each run is repeated and every frame keeps its fastest time, so time
// slices lost to other processes on a shared machine do not count.
constexpr int kRuns = 5;
const QSize kSlideWindow(640, 490);
const QSize kFullHd(1920, 1080);
const QSize kUhd(3840, 2160);

struct Spread
{
    double median = 0;
    double p95 = 0;
};

Spread spreadOf(std::vector<double> samples)
{
    if (samples.empty())
        return {};
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) { return samples[std::min(samples.size() - 1, std::size_t(q * samples.size()))]; };
    return {at(0.5), at(0.95)};
}

double millisecondsOf(QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The pace the slide sequence gives each number.
int paceFor(int effect)
{
    return effect == 24 || effect == 25 || (effect >= 80 && effect <= 90) ? 50 : 5;
}

// Every frame of a run, in order, as the view renders them.
Spread frameTimes(const QImage &from, const QImage &to, int effect)
{
    const int frames = std::max(2, TransitionTiming::durationMs(effect, paceFor(effect)) * kRefreshHz / 1000);
    std::vector<double> fastest(std::size_t(frames - 1), 1e9);
    for (int run = 0; run < kRuns; ++run) {
        TransitionRenderer renderer(from, to, effect);
        for (int i = 1; i < frames; ++i) {
            QElapsedTimer timer;
            timer.start();
            renderer.render(double(i) / frames);
            fastest[std::size_t(i - 1)] = std::min(fastest[std::size_t(i - 1)], millisecondsOf(timer));
        }
    }
    return spreadOf(fastest);
}

// Preparing a transition (its reveal map) happens once, before its first
// frame, on the decoding thread; the slowest preparation over all effects.
double slowestSetupMs(const QList<int> &effects, const QImage &from, const QImage &to)
{
    double slowest = 0;
    for (int effect : effects) {
        double fastest = 1e9;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            TransitionRenderer renderer(from, to, effect);
            fastest = std::min(fastest, millisecondsOf(timer));
        }
        slowest = std::max(slowest, fastest);
    }
    return slowest;
}

Spread floorTimes(const QImage &picture)
{
    QImage target(picture.size(), QImage::Format_RGB32);
    std::vector<double> fastest(60, 1e9);
    for (int run = 0; run < kRuns; ++run) {
        for (double &best : fastest) {
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&target);
            painter.drawImage(0, 0, picture);
            painter.end();
            best = std::min(best, millisecondsOf(timer));
        }
    }
    return spreadOf(fastest);
}

double differingShare(const QImage &a, const QImage &b)
{
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += (rowA[x] & 0xFFFFFF) != (rowB[x] & 0xFFFFFF);
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

int distinctAtHalfway(const QList<int> &effects)
{
    const QImage from = BenchPictures::oldPicture(kSlideWindow);
    const QImage to = BenchPictures::newPicture(kSlideWindow);
    std::vector<QImage> middles;
    for (int effect : effects)
        middles.push_back(TransitionRenderer::frameAt(from, to, effect, 0.5));
    int distinct = 0;
    for (std::size_t i = 0; i < middles.size(); ++i) {
        bool alone = true;
        for (std::size_t j = 0; j < middles.size() && alone; ++j) {
            if (i != j && differingShare(middles[i], middles[j]) <= 0.02) {
                std::printf("alike at half-way: %d and %d\n", effects[int(i)], effects[int(j)]);
                alone = false;
            }
        }
        distinct += alone;
    }
    return distinct;
}

double medianDecodeMs(const QString &path, const QSize &bounds)
{
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = PictureLoader::loadToFit(path, bounds);
        samples.push_back(millisecondsOf(timer));
        if (image.isNull())
            return -1;
    }
    return spreadOf(samples).median;
}

void reportDecode()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.jpg");
    BenchPictures::newPicture(QSize(4000, 3000)).save(path, "JPEG", 90);
    const double scaled = medianDecodeMs(path, kSlideWindow);
    const double full = medianDecodeMs(path, QSize());
    std::printf("decode 4000x3000 jpeg: for 640x490 view %.1f ms, full size %.1f ms\n", scaled, full);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Effect numbers on the command line measure only those.
    QList<int> effects;
    for (const QString &argument : app.arguments().mid(1))
        effects.append(argument.toInt());
    if (effects.isEmpty())
        effects = EffectTable::numbers();
    const QImage smallFrom = BenchPictures::oldPicture(kSlideWindow);
    const QImage smallTo = BenchPictures::newPicture(kSlideWindow);
    const QImage largeFrom = BenchPictures::oldPicture(kFullHd);
    const QImage largeTo = BenchPictures::newPicture(kFullHd);
    const QImage uhdFrom = BenchPictures::oldPicture(kUhd);
    const QImage uhdTo = BenchPictures::newPicture(kUhd);

    const Spread floor = floorTimes(largeTo);
    std::printf("floor (full-frame draw 1920x1080): median %.2f ms p95 %.2f ms\n", floor.median, floor.p95);
    std::printf("effect  640x490 median/p95 ms  1920x1080 median/p95 ms  3840x2160 median/p95 ms  name\n");
    double worst = 0;
    double worstUhd = 0;
    for (int effect : effects) {
        const Spread small = frameTimes(smallFrom, smallTo, effect);
        const Spread large = frameTimes(largeFrom, largeTo, effect);
        const Spread uhd = frameTimes(uhdFrom, uhdTo, effect);
        worst = std::max(worst, large.p95);
        worstUhd = std::max(worstUhd, uhd.p95);
        std::printf("%6d  %7.2f %7.2f            %7.2f %7.2f            %7.2f %7.2f            %s\n", effect,
                    small.median, small.p95, large.median, large.p95, uhd.median, uhd.p95,
                    EffectTable::hasTransition(effect) ? EffectTable::find(effect)->name : "none");
    }
    std::printf("slowest preparation: 640x490 %.1f ms, 1920x1080 %.1f ms\n",
                slowestSetupMs(effects, smallFrom, smallTo), slowestSetupMs(effects, largeFrom, largeTo));
    reportDecode();
    const int distinct = distinctAtHalfway(effects);
    std::printf("worst p95 4k: %.2f ms\n", worstUhd);
    std::printf("effects: %d distinct: %d worst p95 1080p: %.2f ms floor: %.2f ms\n", int(effects.size()), distinct,
                worst, floor.median);
    return 0;
}
