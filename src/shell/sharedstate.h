#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The values every window of the program shares for the whole run. One
// object is made at start-up and handed to each window, so they all see the
// same values. Counters are 16-bit as the show list positions are; flags
// are 16-bit 1/0; times of day are seconds since midnight.
class SharedState
{
public:
    QString HomeDir;
    QString ShowDir;
    QString ShowFileName;
    QString ShowFile;
    QStringList SlideNames;
    std::int16_t SlideCount = 0;
    std::int16_t CurrentSlide = 0;
    std::int16_t SlidesLeft = 0;
    QString CurrentSlidePath;
    std::int16_t StartAtPending = 0;
    std::int16_t StartAtSlide = 0;
    std::int16_t PreviewMode = 0;
    float LectureEnd = 0.0f;
    float SecondsLeft = 0.0f;
    std::int16_t ToolbarHidden = 0;
    std::int16_t EditorMoviePreview = 0;
};
