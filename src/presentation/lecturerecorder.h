#pragma once

#include "presentation/presentation.h"
#include "records/recordedslide.h"
#include "records/recordwriter.h"
#include "show/inkstroke.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <optional>
#include <utility>

class DialogService;
class SharedState;

// Follows a presentation slide by slide: how long each slide stayed against
// the allotment the toolbar showed when it came, and so the lecture's pace.
// Given a records folder it also writes the lecture's record there as it
// goes, one row per slide left, and beside it what the audience saw and
// heard between the slide changes (transitions, movies, sound clips,
// covered screens, the overview, the pen's strokes, the drawings kept from
// earlier lectures, blank pages); a record that cannot be written is told
// once and the lecture goes on without it.
class LectureRecorder : public QObject
{
    Q_OBJECT

public:
    // An empty recordsFolder keeps no record, only the pace.
    LectureRecorder(Presentation &presentation, SharedState &state, DialogService &dialogs,
                    const QString &recordsFolder, QObject *parent = nullptr);
    // Ends the record when the presentation went without stopping.
    ~LectureRecorder() override;

    // Seconds saved (above 0) or overspent (below 0) so far against the
    // allotments: those of the slides left, and the slide on screen once it
    // has run over its own.
    double pace() const;
    // The record's file, "" while none is written.
    QString recordPath() const;

signals:
    // The lecture began, with its record's file when one is written.
    void begun();
    // The lecture ended: it was left, or the presentation went.
    void ended();

private:
    void slideShown(Presentation::SlideMove move);
    void begin();
    void leaveSlide(RecordedSlide::Left how, float now);
    void end();
    void recordSlideEvents(const QString &name);
    void recordEvent(LectureEvent::Kind kind, const QString &value, int lengthMs = 0);
    void writeEvent(const LectureEvent &event);
    qint64 lectureMs() const;
    void strokeFinished(int slide);
    void inkChanged(LectureEvent::Kind kind, int slide);
    void keptDrawingShown(int slide, const QList<InkStroke> &strokes);
    void recordKeptDrawings();
    void blankPageAdded(int index, const QString &name);
    void clipRequested(int number);
    void coverChanged();
    void overviewChanged();
    void check(bool written);
    void checkEvents(bool written);
    void tell(const QString &text);
    QDateTime timeAt(float timeOfDay) const;
    double secondsOnScreen(float now) const;

    Presentation &m_presentation;
    SharedState &m_state;
    DialogService &m_dialogs;
    QString m_folder;
    RecordWriter m_writer;
    bool m_begun = false;
    bool m_ended = false;
    bool m_told = false;
    bool m_eventsTold = false;
    // The movie playing on screen, "" when none.
    QString m_movie;
    bool m_overviewShown = false;
    // Kept drawings read as their slide comes, recorded once it is on
    // screen.
    QList<std::pair<int, QList<InkStroke>>> m_keptWaiting;
    float m_beganAt = 0.0f;
    QDateTime m_beganTime;
    std::optional<RecordedSlide> m_onScreen;
    float m_cameAt = 0.0f;
    double m_pastPace = 0.0;
};
