#include "presentation/lecturerecorder.h"

#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "platform/timeofday.h"
#include "presentation/slidesequence.h"
#include "show/inkfile.h"
#include "show/showlist.h"
#include "show/slidekind.h"
#include "state/sharedstate.h"
#include "transitions/transitiontiming.h"

#include <QColor>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

RecordedSlide::Left leftBy(Presentation::SlideMove move)
{
    switch (move) {
    case Presentation::SlideMove::Back:
        return RecordedSlide::Left::Back;
    case Presentation::SlideMove::Jump:
        return RecordedSlide::Left::Jump;
    case Presentation::SlideMove::First:
    case Presentation::SlideMove::Next:
        break;
    }
    return RecordedSlide::Left::Next;
}

} // namespace

LectureRecorder::LectureRecorder(Presentation &presentation, SharedState &state, DialogService &dialogs,
                                 const QString &recordsFolder, QObject *parent)
    : QObject(parent)
    , m_presentation(presentation)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_folder(recordsFolder)
{
    connect(&presentation, &Presentation::slideShown, this, &LectureRecorder::slideShown);
    connect(&presentation, &Presentation::stopped, this, &LectureRecorder::end);
    connect(&presentation, &Presentation::attachmentRequested, this, &LectureRecorder::clipRequested);
    connect(&presentation, &Presentation::coverChanged, this, &LectureRecorder::coverChanged);
    connect(&presentation, &Presentation::overviewChanged, this, &LectureRecorder::overviewChanged);
    connect(&presentation, &Presentation::blankPageAdded, this, &LectureRecorder::blankPageAdded);
    connect(&presentation.inkKeeper(), &InkKeeper::keptDrawingShown, this, &LectureRecorder::keptDrawingShown);
    SlideInk &ink = presentation.ink();
    connect(&ink, &SlideInk::strokeFinished, this, &LectureRecorder::strokeFinished);
    connect(&ink, &SlideInk::strokeTakenBack, this,
            [this](int slide) { inkChanged(LectureEvent::Kind::StrokeTakenBack, slide); });
    connect(&ink, &SlideInk::drawingCleared, this,
            [this](int slide) { inkChanged(LectureEvent::Kind::DrawingCleared, slide); });
}

LectureRecorder::~LectureRecorder()
{
    end();
}

void LectureRecorder::slideShown(Presentation::SlideMove move)
{
    if (m_ended || m_state.SlideCount == 0)
        return;
    const float now = TimeOfDay::now();
    if (!m_begun) {
        m_beganAt = now;
        begin();
    }
    if (m_onScreen && move != Presentation::SlideMove::First)
        leaveSlide(leftBy(move), now);
    RecordedSlide slide;
    slide.position = m_state.CurrentSlide + 1;
    slide.name = m_state.SlideNames.value(m_state.CurrentSlide);
    slide.came = timeAt(now);
    slide.allotmentSeconds = m_presentation.slideAllotment();
    m_onScreen = slide;
    m_cameAt = now;
    recordSlideEvents(slide.name);
    recordKeptDrawings();
}

// What the slide brings: the transition a picture arrives with, or the
// movie that starts playing.
void LectureRecorder::recordSlideEvents(const QString &name)
{
    const SlideKind kind = SlideKindOf(name);
    if (kind == SlideKind::Movie) {
        m_movie = name;
        recordEvent(LectureEvent::Kind::MovieStarted, name);
        return;
    }
    if (kind == SlideKind::Text || m_state.PreviewMode == 1)
        return;
    const auto [effect, speed] = m_presentation.sequence().transitionFor(m_state.CurrentSlide);
    const int lengthMs = TransitionTiming::durationMs(effect, speed);
    if (lengthMs > 0)
        recordEvent(LectureEvent::Kind::Transition, QString::number(effect), lengthMs);
}

void LectureRecorder::recordEvent(LectureEvent::Kind kind, const QString &value, int lengthMs)
{
    if (m_onScreen)
        writeEvent({kind, lectureMs(), m_onScreen->position, value, lengthMs});
}

void LectureRecorder::writeEvent(const LectureEvent &event)
{
    if (!m_begun || m_folder.isEmpty() || !m_onScreen)
        return;
    checkEvents(m_writer.addEvent(event));
}

qint64 LectureRecorder::lectureMs() const
{
    return std::max<qint64>(0, std::llround(double(TimeOfDay::secondsUntil(TimeOfDay::now(), m_beganAt)) * 1000.0));
}

// Recorded once the pen is lifted, from when it went down: a stroke
// taken back or cleared while it is drawn never happened.
void LectureRecorder::strokeFinished(int slide)
{
    const QList<InkStroke> strokes = m_presentation.ink().strokes(slide);
    if (strokes.isEmpty())
        return;
    const InkStroke &stroke = strokes.last();
    const qint64 now = lectureMs();
    const qint64 began = stroke.drawnAtMs >= 0 ? std::min(stroke.drawnAtMs, now) : now;
    writeEvent({LectureEvent::Kind::Stroke, began, slide + 1, QString::fromLatin1(InkFile::strokeText(stroke)),
                int(now - began)});
}

void LectureRecorder::inkChanged(LectureEvent::Kind kind, int slide)
{
    writeEvent({kind, lectureMs(), slide + 1, QString(), 0});
}

// A slide's kept drawing is read just before the slide is shown, while
// the record still has the slide before it on screen.
void LectureRecorder::keptDrawingShown(int slide, const QList<InkStroke> &strokes)
{
    m_keptWaiting.append({slide, strokes});
}

void LectureRecorder::recordKeptDrawings()
{
    const qint64 now = lectureMs();
    for (const auto &[slide, strokes] : std::as_const(m_keptWaiting))
        for (const InkStroke &stroke : strokes)
            writeEvent({LectureEvent::Kind::KeptStroke, now, slide + 1,
                        QString::fromLatin1(InkFile::strokeText(stroke)), 0});
    m_keptWaiting.clear();
}

void LectureRecorder::blankPageAdded(int index, const QString &name)
{
    writeEvent({LectureEvent::Kind::BlankPage, lectureMs(), index + 1, name, 0});
}

// The toolbar plays the attachment beside the picture on screen, when
// there is one.
void LectureRecorder::clipRequested(int number)
{
    const QString path = CaseBlindLookup::path(QString(), AttachmentName(m_state.CurrentSlidePath, number));
    if (!m_state.CurrentSlidePath.isEmpty() && QFileInfo(path).isFile())
        recordEvent(LectureEvent::Kind::Clip, path);
}

void LectureRecorder::coverChanged()
{
    const std::optional<QColor> colour = m_presentation.coverColour();
    QString name;
    if (colour)
        name = *colour == QColor(Qt::white) ? QStringLiteral("white") : QStringLiteral("black");
    recordEvent(LectureEvent::Kind::Cover, name);
}

// Only an overview over the slides is seen by the audience; on the
// presenter's own screen it is the lecturer's.
void LectureRecorder::overviewChanged()
{
    const bool shown = m_presentation.overview() && !m_presentation.options().presenterScreen;
    if (shown == m_overviewShown)
        return;
    m_overviewShown = shown;
    recordEvent(LectureEvent::Kind::Overview, shown ? QStringLiteral("open") : QString());
}

void LectureRecorder::begin()
{
    m_begun = true;
    m_beganTime = QDateTime(QDate::currentDate(), QTime(0, 0).addMSecs(qint64(std::lround(m_beganAt * 1000.0))));
    if (!m_folder.isEmpty())
        check(m_writer.begin(m_folder, m_state.ShowDir, m_beganTime));
    emit begun();
}

void LectureRecorder::leaveSlide(RecordedSlide::Left how, float now)
{
    if (!m_movie.isEmpty()) {
        recordEvent(LectureEvent::Kind::MovieStopped, m_movie);
        m_movie.clear();
    }
    RecordedSlide slide = *m_onScreen;
    slide.stayedSeconds = secondsOnScreen(now);
    slide.left = how;
    m_pastPace += slide.allotmentSeconds - slide.stayedSeconds;
    m_onScreen.reset();
    if (!m_folder.isEmpty())
        check(m_writer.addSlide(slide));
}

void LectureRecorder::end()
{
    if (m_ended || !m_begun)
        return;
    m_ended = true;
    const float now = TimeOfDay::now();
    if (m_onScreen)
        leaveSlide(RecordedSlide::Left::Leave, now);
    if (!m_folder.isEmpty())
        check(m_writer.end(timeAt(now), TimeOfDay::secondsUntil(now, m_beganAt)));
    emit ended();
}

// The lecture goes on without its record; the lecturer hears of it once,
// after the slide change under way is complete, so that no key pressed
// while the message is up reaches a half-done change.
//
// The message stands on its own, with no window of the presentation for
// a parent: while it waits for its OK, a lecture that has just ended is
// deleted, with its windows and this recorder, and the message must
// neither go with them nor reach back into them.
void LectureRecorder::check(bool written)
{
    if (written || m_told)
        return;
    m_told = true;
    tell(QStringLiteral("The lecture record cannot be written: %1\nThe lecture goes on without it.")
             .arg(m_writer.error()));
}

void LectureRecorder::checkEvents(bool written)
{
    if (written || m_eventsTold || m_writer.failed())
        return;
    m_eventsTold = true;
    tell(QStringLiteral("What the lecture shows besides its slides cannot be written: %1\nThe lecture goes on; "
                        "its record keeps the slides.")
             .arg(m_writer.eventsError()));
}

void LectureRecorder::tell(const QString &text)
{
    DialogService &dialogs = m_dialogs;
    QMetaObject::invokeMethod(
        this,
        [&dialogs, text] {
            dialogs.message(nullptr, text, QStringLiteral("Lecture Record"), DialogService::Icon::Warning);
        },
        Qt::QueuedConnection);
}

QDateTime LectureRecorder::timeAt(float timeOfDay) const
{
    return m_beganTime.addMSecs(qint64(std::lround(TimeOfDay::secondsUntil(timeOfDay, m_beganAt) * 1000.0)));
}

double LectureRecorder::secondsOnScreen(float now) const
{
    return std::max(0.0, double(TimeOfDay::secondsUntil(now, m_cameAt)));
}

double LectureRecorder::pace() const
{
    if (!m_onScreen)
        return m_pastPace;
    const double running = m_onScreen->allotmentSeconds - secondsOnScreen(TimeOfDay::now());
    return m_pastPace + std::min(0.0, running);
}

QString LectureRecorder::recordPath() const
{
    return m_writer.path();
}
