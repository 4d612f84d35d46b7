#pragma once

#include "records/lectureevent.h"
#include "show/inkstroke.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class InkSheets;
class LectureRecord;

// What the audience saw and heard in a lecture, on one clock from its
// start in milliseconds: the slides' stays back to back, the transitions
// they arrived with, the movies as they played, the sound clips, the
// covered screens, the overview and the lecturer's drawings. Built from a
// lecture's record and its events, or from a show's slides at set times
// for a self-running video.
class LectureTimeline
{
public:
    struct Slide
    {
        int position = 0;
        QString name;
        qint64 startMs = 0;
        qint64 endMs = 0;
        // The drawing on the slide (see strokes); -1: none.
        int sheet = -1;
        // A blank page the lecturer put in to work an example on.
        bool blankPage = false;
    };
    // A transition into the slide of that index.
    struct Transition
    {
        int slide = 0;
        int effect = 0;
        qint64 startMs = 0;
        qint64 endMs = 0;
    };
    // A movie, clip, cover or overview from its start to its end; value is
    // the movie's slide name, the clip's file, the cover's colour.
    struct Span
    {
        QString value;
        qint64 startMs = 0;
        qint64 endMs = 0;
        int slide = 0;
    };

    // A stroke of the drawing numbered sheet: drawn from startMs until
    // drawnMs, gone (taken back, cleared) at goneMs. Kept strokes, from the
    // drawing an earlier lecture left, lie beneath the others.
    struct Stroke
    {
        int sheet = 0;
        InkStroke stroke;
        qint64 startMs = 0;
        qint64 drawnMs = 0;
        qint64 goneMs = -1;
        bool kept = false;
    };

    // What is on screen at a moment.
    struct Content
    {
        int slide = -1;
        // Mid-transition: its index, how far it has come (0..1).
        int transition = -1;
        double progress = 1.0;
        // A movie playing: its index and the time into it.
        int movie = -1;
        qint64 movieMs = 0;
        QString cover;
        bool overview = false;
        // The slide's drawing, a stroke being drawn as far as it has come.
        QList<InkStroke> ink = {};

        bool operator==(const Content &) const = default;
    };

    QList<Slide> slides;
    QList<Transition> transitions;
    QList<Span> movies;
    QList<Span> clips;
    QList<Span> covers;
    QList<Span> overviews;
    QList<Stroke> strokes;
    qint64 lengthMs = 0;

    static LectureTimeline fromRecord(const LectureRecord &record, const QList<LectureEvent> &events);
    // The slides one after the other, each for its seconds, pictures
    // arriving with the effect effectFor gives their index (0: none) for
    // the time transitionMs gives that effect; movies play through their
    // stay.
    static LectureTimeline fromSlides(const QStringList &names, const QList<int> &secondsEach,
                                      const std::function<int(int)> &effectFor,
                                      const std::function<int(int)> &transitionMs);

    // The index of the stay on screen at ms; -1 outside the lecture.
    int slideAt(qint64 ms) const;
    Content contentAt(qint64 ms) const;

private:
    int stayStartingNear(qint64 ms, int position) const;
    void takeEvent(const LectureEvent &event, InkSheets &sheets, int *sheetedStays);
    void takeInkEvent(const LectureEvent &event, InkSheets &sheets, int *sheetedStays);
    void giveSheets(InkSheets &sheets, int untilStay, int *sheetedStays);
    void takeStrokesAway(int sheet, qint64 ms, bool onlyTheLast);
    void closeOpenSpans();
    QList<InkStroke> inkAt(int sheet, qint64 ms) const;
};
