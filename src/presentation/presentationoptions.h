#pragma once

#include <QString>

#include <optional>

// What a presentation is given from outside: where the staff photographs
// are, the paint program the slide is handed to, and a fixed seed for the
// random draws (transitions, staff photos) where they must repeat.
struct PresentationOptions
{
    // The "Staff1" folder beside the program and the paint program found on
    // the search path; the draws are seeded from the clock.
    static PresentationOptions standard();

    // With a trailing separator.
    QString staffFolder;
    QString paintProgram;
    std::optional<quint32> seed;
};
