#include "presentation/lecturerecorder.h"

#include "platform/dialogservice.h"
#include "platform/timeofday.h"
#include "state/sharedstate.h"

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
    const QString text =
        QStringLiteral("The lecture record cannot be written: %1\nThe lecture goes on without it.").arg(m_writer.error());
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
