// Draws every transition at a quarter, half and three quarters of its run
// into one PNG, each labelled with its number and name, so a person sees
// all effects at a glance. Usage: transition_contact_sheet [out.png]
#include "benchpictures.h"

#include "transitions/effecttable.h"
#include "transitions/transitionrenderer.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// Both test pictures are painted at this size, and each frame is placed one thumbnail width apart.
const QSize kThumb(192, 147);
constexpr int kGap = 6;
constexpr int kLabel = 18;
constexpr int kEffectsPerRow = 4;
// The three moments, as fractions of a transition's run, drawn left to right within each cell.
constexpr qreal kMoments[] = {0.25, 0.5, 0.75};

// A label strip above three thumbnails with two gaps between them: 3 * 192 + 2 * 6 = 588 wide and
// 18 + 147 = 165 high.
QSize cellSize()
{
    return QSize(3 * kThumb.width() + 2 * kGap, kLabel + kThumb.height());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("transitions.png");
    const QList<int> effects = EffectTable::numbers();
    const QImage from = BenchPictures::oldPicture(kThumb);
    const QImage to = BenchPictures::newPicture(kThumb);

    // Rows round up so a partial last row still gets space: for example, 13 effects at 4 per row
    // give (13 + 3) / 4 = 4 rows.
    const int rows = (int(effects.size()) + kEffectsPerRow - 1) / kEffectsPerRow;
    const QSize cell = cellSize();
    // Each column takes a cell plus three gaps and each row a cell plus two, with one more gap at
    // the far edge; with 4 per row the width is 4 * (588 + 18) + 6 = 2430.
    QImage sheet(kEffectsPerRow * (cell.width() + 3 * kGap) + kGap, rows * (cell.height() + 2 * kGap) + kGap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    for (int i = 0; i < int(effects.size()); ++i) {
        const int effect = effects[i];
        // Cells fill left to right and then downward, matching the row count above.
        const QPoint origin(kGap + (i % kEffectsPerRow) * (cell.width() + 3 * kGap),
                            kGap + (i / kEffectsPerRow) * (cell.height() + 2 * kGap));
        painter.drawText(QRect(origin, QSize(cell.width(), kLabel)), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1  %2").arg(effect).arg(QLatin1String(EffectTable::find(effect)->name)));
        for (int m = 0; m < 3; ++m) {
            const QImage frame = TransitionRenderer::frameAt(from, to, effect, kMoments[m]);
            // Frames sit below the label strip, one thumbnail width plus a gap apart.
            painter.drawImage(origin + QPoint(m * (kThumb.width() + kGap), kLabel), frame);
        }
    }
    painter.end();
    // A failed save prints a message and returns 1, so scripts can tell it from success.
    if (!sheet.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s: %d effects at 25%%, 50%% and 75%%\n", qPrintable(out), int(effects.size()));
    return 0;
}
