#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The values every window of the program shares for the whole run. One
// object is made at start-up and handed to each window, so they all see the
// same values. Counters are 16-bit as the show list positions are; flags
// are 16-bit 1/0; times of day are seconds since midnight. Each field says
// who writes it; everything else only reads it.
class SharedState
{
public:
    // The home directory from the first line of vosk.ini, as written there.
    // Written by: start-up.
    QString HomeDir;
    // The open show's folder, with a trailing separator.
    // Written by: new show and open show.
    QString ShowDir;
    // The open show list's file name. Written by: new show and open show.
    QString ShowFileName;
    // ShowDir followed by ShowFileName. Written by: new show and open show.
    QString ShowFile;
    // The lines of the show list. Written by: the presentation's start.
    QStringList SlideNames;
    // How many lines SlideNames holds. Written by: the presentation's start.
    std::int16_t SlideCount = 0;
    // Index of the slide on screen, -1 before the first.
    // Written by: the slide sequence.
    std::int16_t CurrentSlide = 0;
    // Slides after the one on screen.
    // Written by: the slide sequence and the lecture timing.
    std::int16_t SlidesLeft = 0;
    // The last picture slide put on screen; the base of its attachments.
    // Written by: the slide sequence; the editor's previews.
    QString CurrentSlidePath;
    // 1 while a jump to StartAtSlide waits for the next slide change.
    // Written by: the slide selector, the editor; cleared by the slide sequence.
    std::int16_t StartAtPending = 0;
    // The slide number (from 1) of the requested jump.
    // Written by: the slide selector, the editor.
    std::int16_t StartAtSlide = 0;
    // 1 while the presentation runs without transitions.
    // Written by: the main window and the editor before a start.
    std::int16_t PreviewMode = 0;
    // Time of day at which the lecture hour ends.
    // Written by: the main window and the editor before a start.
    float LectureEnd = 0.0f;
    // LectureEnd minus the time of day.
    // Written by: the lecture timing and the clock window.
    float SecondsLeft = 0.0f;
    // 1 while the presentation toolbar is hidden. Written by: the slide
    // sequence, the slide windows, the toolbar, the clock window and the
    // staff photo viewer.
    std::int16_t ToolbarHidden = 0;
    // The file last picked in the editor's file list, a bare name; a strip
    // click makes it the preview's full path. Written by: the editor.
    QString PickedFile;
    // The movie the editor's preview stands for while it shows the movie
    // placeholder. Written by: the editor.
    QString PreviewMoviePath;
    // 1 after the editor handed its preview to another window; the editor's
    // next activation consumes it. Written by: the editor's previews.
    std::int16_t ReturnFromPreview = 0;
    // 1 while the movie window plays a movie opened from the editor.
    // Written by: start-up (0), the editor (1), the movie window (0).
    std::int16_t EditorMoviePreview = 0;
};
