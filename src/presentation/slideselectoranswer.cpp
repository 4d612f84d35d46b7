/*
 * Reads the selector's answer text: "?" asks for the sorter; any other text gives its leading
 * number, checked against the slide count.
 */
#include "presentation/slideselectoranswer.h"

#include <QRegularExpression>

#include <cmath>

namespace {

double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

} // namespace

SlideSelectorAnswer::SlideSelectorAnswer(const std::optional<QString> &answer)
    : m_text(answer.value_or(QString()))
{
}

bool SlideSelectorAnswer::asksForSorter() const
{
    return m_text == QStringLiteral("?");
}

std::optional<int> SlideSelectorAnswer::jumpTarget(int slideCount) const
{
    const double value = leadingNumber(m_text);
    // Bounds are checked on the unrounded value: with 10 slides, 9.7 passes and rounds to 10,
    // while 10.2 is refused.
    if (value > slideCount || value < 0)
        return std::nullopt;
    return int(std::nearbyint(value));
}
