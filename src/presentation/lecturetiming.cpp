/*
 * Shares the seconds left in the lecture hour among the slides still to come. Each slide move
 * updates SlidesLeft in the shared state, then shareOut recomputes SecondsLeft and, once a gauge
 * is attached, sets its maximum to the share and restarts it at 0. tick then advances the gauge
 * one step per call.
 */
#include "presentation/lecturetiming.h"

#include "platform/timeofday.h"
#include "state/sharedstate.h"
#include "widgets/progressbar.h"

#include <QLabel>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int wholeSecondsNotAbove(double seconds)
{
    // Floors before the int conversion and clamps to the int range, so a very large or negative
    // share cannot overflow; 3599.7 gives 3599 and -0.5 gives -1.
    return int(std::clamp(std::floor(seconds), double(INT_MIN), double(INT_MAX)));
}

} // namespace

LectureTiming::LectureTiming(SharedState &state)
    : m_state(state)
{
}

LectureTiming::LectureTiming(SharedState &state, ProgressBar &bar, QLabel &budgetLabel)
    : m_state(state)
{
    showOn(bar, budgetLabel);
}

void LectureTiming::showOn(ProgressBar &bar, QLabel &budgetLabel)
{
    m_bar = &bar;
    m_budgetLabel = &budgetLabel;
}

void LectureTiming::startLectureHour(SharedState &state)
{
    state.LectureEnd = TimeOfDay::now() + LectureSeconds;
}

void LectureTiming::afterNext()
{
    // This counts only the slides after the one on screen: with 20 slides and CurrentSlide at 4,
    // SlidesLeft becomes 15.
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
    m_state.SecondsLeft = TimeOfDay::secondsUntil(m_state.LectureEnd, TimeOfDay::now());
    if (!m_bar || !m_budgetLabel)
        return;
    m_bar->setMinimum(0);
    // When no slides are left, the last slide gets the whole remainder instead of a division by
    // zero.
    const double slides = m_state.SlidesLeft != 0 ? m_state.SlidesLeft : 1;
    m_bar->setMaximum(wholeSecondsNotAbove(m_state.SecondsLeft / slides));
    m_budgetLabel->setText(QString::number(m_bar->maximum()));
    m_bar->setValue(0);
}

int LectureTiming::allotment() const
{
    return m_budgetLabel ? m_budgetLabel->text().toInt() : 0;
}

void LectureTiming::tick()
{
    if (m_bar)
        m_bar->setValue(m_bar->value() + 1);
}
