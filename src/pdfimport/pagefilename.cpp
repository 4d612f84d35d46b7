/*
 * Pads the one-based page number with zeros to a width set by the page count.
 */
#include "pdfimport/pagefilename.h"

namespace {

constexpr int FewestDigits = 3;

} // namespace

QString PageFileName::of(int pageIndex, int pageCount)
{
    // Index 6 of 1234 pages gives four digits, "page-0007.png".
    const int digits = qMax(FewestDigits, int(QString::number(pageCount).size()));
    return QStringLiteral("page-%1.png").arg(pageIndex + 1, digits, 10, QLatin1Char('0'));
}
