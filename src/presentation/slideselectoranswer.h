#pragma once

#include <QString>

#include <optional>

// The lecturer's answer to the slide selector: a slide number to jump to,
// or "?" for the slide sorter. Cancel reads as an empty answer.
class SlideSelectorAnswer
{
public:
    explicit SlideSelectorAnswer(const std::optional<QString> &answer);

    bool asksForSorter() const;

    // The slide to jump to: the leading number of the answer as a lecturer
    // types it (blanks skipped, an optional sign, digits and a decimal
    // part; no number reads as 0), a half going to the even neighbour.
    // Nothing when the number lies beyond the show or below 0.
    std::optional<int> jumpTarget(int slideCount) const;

private:
    QString m_text;
};
