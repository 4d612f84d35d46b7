#pragma once

#include <QByteArray>

class LectureRecorder;
class Presentation;
class SharedState;

// The lecture as the phone shows it, as compact JSON: the slide on screen
// and the one to come (numbers from 1, 0 for none, names and speaker
// notes), the slide count and names for the overview, the timing as the
// toolbar shows it (seconds elapsed of the lecture hour, the slide's
// allotment, the pace when it is kept) and the colour covering the screen.
class RemoteState
{
public:
    static QByteArray of(Presentation &presentation, const SharedState &state, const LectureRecorder *recorder);
};
