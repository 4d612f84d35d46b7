#pragma once

#include <QDateTime>
#include <QString>

// One stay of a slide on screen in a lecture: a slide shown twice has two.
struct RecordedSlide
{
    // How the lecturer went from the slide to the next one on screen.
    enum class Left { Next, Back, Jump, Leave };

    // From 1, as the lecturer counts the slides.
    int position = 0;
    QString name;
    QDateTime came;
    double stayedSeconds = 0.0;
    // The seconds the toolbar allotted to the slide when it came.
    int allotmentSeconds = 0;
    Left left = Left::Next;

    bool overran() const { return allotmentSeconds > 0 && stayedSeconds > allotmentSeconds; }
};
