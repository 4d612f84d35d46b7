/*
 * Derives render sizes for pages from one fixed slide area.
 */
#include "pdfimport/slidepagesize.h"

namespace {

constexpr QSizeF Screen(1920, 1080);
constexpr QSizeF SlideProportion(9600, 7350);

} // namespace

QSize SlidePageSize::slideArea()
{
    // The height limits: 9600 × 1080 / 7350 ≈ 1410.6, which rounds to 1411 × 1080.
    return SlideProportion.scaled(Screen, Qt::KeepAspectRatio).toSize();
}

QSize SlidePageSize::forPage(const QSizeF &pagePoints)
{
    if (!(pagePoints.width() > 0 && pagePoints.height() > 0))
        return {};
    const QSize size = pagePoints.scaled(QSizeF(slideArea()), Qt::KeepAspectRatio).toSize();
    // Rounding can make a very thin page 0 wide. The 1 × 1 floor keeps such a size from reading as
    // empty.
    return size.expandedTo(QSize(1, 1));
}
