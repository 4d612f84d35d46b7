#pragma once

#include <QString>

// Something the audience saw or heard in a lecture besides the slides
// themselves, at its time from the lecture's start: what a video of the
// lecture needs to show it as it happened.
struct LectureEvent
{
    enum class Kind {
        // A picture slide arrived with a transition: value is the effect
        // number, lengthMs how long it was drawn.
        Transition,
        // The slide's movie began playing (value: its file) ...
        MovieStarted,
        // ... and stopped, with the slide it was on.
        MovieStopped,
        // A sound attachment began playing: value is its file.
        Clip,
        // The slides' screen was covered in a colour ("black", "white") or
        // uncovered ("").
        Cover,
        // The overview of all slides opened ("open") or closed ("") over
        // the slides the audience sees.
        Overview,
        // The lecturer drew a stroke on the slide (of the lecture's list at
        // that time, as every slide number here), beginning at atMs and
        // lasting lengthMs: value is the stroke as an ink file keeps it.
        Stroke,
        // A stroke of the drawing kept from an earlier lecture came on
        // screen with its slide, beneath the lecture's own strokes.
        KeptStroke,
        // The slide's last stroke was taken back.
        StrokeTakenBack,
        // The slide's drawing was cleared.
        DrawingCleared,
        // A blank page was put into the lecture's list at the slide's
        // number (the slides from there on move one on): value is its name.
        BlankPage,
    };

    Kind kind = Kind::Transition;
    qint64 atMs = 0;
    // The slide on screen, from 1; 0 when it does not matter.
    int slide = 0;
    QString value;
    int lengthMs = 0;

    bool operator==(const LectureEvent &) const = default;
};
