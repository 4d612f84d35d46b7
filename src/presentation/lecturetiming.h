#pragma once

#include <QPointer>

class QLabel;
class ProgressBar;
class SharedState;

// The lecture hour shared out over the slides still to come. At each slide
// change the seconds left are divided by the slides after the one on screen;
// the gauge fills towards that allotment one step a second and the label
// shows it. The bar refuses a maximum not above its minimum and a value
// beyond its maximum, so a used-up hour keeps the last allotment. The gauge
// belongs to the toolbar, which may come after the timing; until it is
// there only the shared state is kept up to date.
class LectureTiming
{
public:
    static constexpr float LectureSeconds = 3600.0f;

    explicit LectureTiming(SharedState &state);
    LectureTiming(SharedState &state, ProgressBar &bar, QLabel &budgetLabel);

    void showOn(ProgressBar &bar, QLabel &budgetLabel);

    // Every starter of a presentation fixes the end of the hour this way.
    static void startLectureHour(SharedState &state);

    // With CurrentSlide already on the new slide.
    void afterNext();
    // Before CurrentSlide moves back; only when it is above 0.
    void afterPrevious();
    // The one-second tick: one more step on the gauge, refused when full.
    void tick();
    // The seconds allotted to the slide on screen, as the label shows
    // them; 0 before the gauge took any.
    int allotment() const;

private:
    void shareOut();

    SharedState &m_state;
    QPointer<ProgressBar> m_bar;
    QPointer<QLabel> m_budgetLabel;
};
