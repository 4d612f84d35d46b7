#pragma once

#include "presentation/inkkeeper.h"

#include <QPointer>
#include <QScreen>
#include <QString>

#include <optional>

class ScreenSaver;

// What a presentation is given from outside: where the staff photographs
// are, the paint program the slide is handed to, a fixed seed for the
// random draws (transitions, staff photos) where they must repeat, the
// screens it is shown on and what becomes of the drawings kept from the
// last lecture.
struct PresentationOptions
{
    // The "Staff1" folder beside the program and the paint program found on
    // the search path; the draws are seeded from the clock.
    static PresentationOptions standard();

    // With a trailing separator.
    QString staffFolder;
    QString paintProgram;
    std::optional<quint32> seed;
    // The slides at the largest size of their proportion that fits their
    // screen rather than at their designed size.
    bool fillScreen = false;
    // The screen of the slides (none: the primary one), and the one of the
    // presenter view (none: no presenter view).
    QPointer<QScreen> slideScreen;
    QPointer<QScreen> presenterScreen;
    // The slides in an ordinary window that scales them as filling the
    // screen does, and the presenter view in another, on the slides' screen.
    bool inWindow = false;
    // Held off while the presentation runs; none: left alone.
    ScreenSaver *screenSaver = nullptr;
    // Whether the lecture shows the drawings kept from the last one.
    InkKeeper::Start inkStart = InkKeeper::Start::Keep;
};
