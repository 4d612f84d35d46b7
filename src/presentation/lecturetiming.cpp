#include "presentation/lecturetiming.h"

#include "platform/timeofday.h"
#include "presentation/progressgauge.h"
#include "shell/sharedstate.h"

#include <QLabel>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int wholeSecondsNotAbove(double seconds)
{
    return int(std::clamp(std::floor(seconds), double(INT_MIN), double(INT_MAX)));
}

} // namespace

LectureTiming::LectureTiming(SharedState &state, ProgressGauge &gauge, QLabel &budgetLabel)
    : m_state(state)
    , m_gauge(gauge)
    , m_budgetLabel(budgetLabel)
{
}

void LectureTiming::startLectureHour(SharedState &state)
{
    state.LectureEnd = TimeOfDay::now() + LectureSeconds;
}

float LectureTiming::secondsUntil(float lectureEnd, float now)
{
    const float halfDay = TimeOfDay::SecondsPerDay / 2;
    float left = std::fmod(lectureEnd - now, TimeOfDay::SecondsPerDay);
    if (left > halfDay)
        left -= TimeOfDay::SecondsPerDay;
    else if (left <= -halfDay)
        left += TimeOfDay::SecondsPerDay;
    return left;
}

void LectureTiming::afterNext()
{
    m_state.SlidesLeft = std::int16_t(m_state.SlideCount - m_state.CurrentSlide - 1);
    shareOut();
}

void LectureTiming::afterPrevious()
{
    m_state.SlidesLeft = std::int16_t(m_state.SlidesLeft + 1);
    shareOut();
}

void LectureTiming::shareOut()
{
    m_state.SecondsLeft = secondsUntil(m_state.LectureEnd, TimeOfDay::now());
    m_gauge.setMinimum(0);
    const double slides = m_state.SlidesLeft != 0 ? m_state.SlidesLeft : 1;
    m_gauge.setMaximum(wholeSecondsNotAbove(m_state.SecondsLeft / slides));
    m_budgetLabel.setText(QString::number(m_gauge.maximum()));
    m_gauge.setValue(0);
}

void LectureTiming::tick()
{
    m_gauge.setValue(m_gauge.value() + 1);
}
