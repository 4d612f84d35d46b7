#pragma once

#include "clock/clockmodule.h"

#include <QWidget>

#include <array>

class PictureBox;
class QLineEdit;
class QPushButton;
class SharedState;

// "Clock1": the small yellow window the presenter calls up from the
// presentation toolbar. It shows clock 1 with the time of the first opening
// in its heading and, under it, how many seconds of the lecture budget are
// left for each remaining slide. A click on the clock hides the window.
//
// Clock 2 (drop-down heading) and the fifteen settings buttons lie outside
// the visible area and are reached with the keyboard only: the focus starts
// on the first button, so Space or Enter cycles the heading height.
//
// The first showClock() loads the window: the clocks are drawn and the
// timing line computed then, once per run; later showings show it as it was
// hidden. Keep one instance for the whole run.
class ClockWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ClockWindow(SharedState &state, QWidget *parent = nullptr);
    ~ClockWindow() override;

    void showClock();
    bool isLoaded() const { return m_loaded; }

    // Picture 1 or 2, and settings button 0 to 14.
    PictureBox *picture(int number) const;
    QPushButton *button(int index) const;
    const ClockModule &clocks() const { return m_clocks; }

private:
    void load();
    void showTimingLine();
    void hideClock();
    void pictureFocusGained(int number);
    void pictureFocusLost(int number);
    void applySettingsCommand(int command);
    PictureBox *makePicture(int number, int left, int top, int width, int height);
    QPushButton *makeButton(int index);
    QLineEdit *makeTimingBox();

    SharedState &m_state;
    ClockModule m_clocks;
    std::array<PictureBox *, 2> m_pictures{};
    std::array<QPushButton *, 15> m_buttons{};
    QLineEdit *m_timingLine = nullptr;
    bool m_loaded = false;
};
