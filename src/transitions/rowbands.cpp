#include "transitions/rowbands.h"

#include <QtConcurrent/QtConcurrentMap>

#include <vector>

namespace {

constexpr qint64 kLargestSingleBandPixels = 1920 * 1080;
// Many bands rather than one per core: when another process holds a core,
// the calling thread simply takes more of them instead of waiting for a
// late helper to finish its half.
constexpr int kRowsPerBand = 64;

struct Band
{
    int begin;
    int end;
};

} // namespace

void RowBands::run(int width, int height, const std::function<void(int begin, int end)> &work)
{
    if (qint64(width) * height <= kLargestSingleBandPixels) {
        work(0, height);
        return;
    }
    std::vector<Band> bands;
    for (int begin = 0; begin < height; begin += kRowsPerBand)
        bands.push_back({begin, std::min(height, begin + kRowsPerBand)});
    QtConcurrent::blockingMap(bands, [&work](const Band &band) { work(band.begin, band.end); });
}
