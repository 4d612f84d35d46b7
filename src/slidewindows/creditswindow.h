#pragma once

#include <QWidget>

class EffectLabel;
class QPushButton;

// The credits, "Credits": shown when a spell of work ends. The panel label
// "fxlblPanel" sweeps in once, then the credits label "fxlblCredits" shows
// its lines one pass each in alternating red and blue until its run ends and
// the window closes, handing back to the main window.
class CreditsWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LineCount = 6;
    // Each line's colour as 24-bit red-green-blue with red in the low byte.
    static constexpr int Red = 255;
    static constexpr int Blue = 16711680;

    explicit CreditsWindow(QWidget *parent = nullptr);

    static QString lineText(int line);
    static int lineColour(int line);

    // Pace of the animation: the panel's sweep, each line's pass, and how
    // many lines follow the title before the run ends.
    void setPace(int panelMilliseconds, int lineMilliseconds, int linesShown);

    int creditLine() const { return m_creditLine; }
    int creditColour() const;

    // The window's handlers, in the order the labels' animations call them.
    void activate();
    void panelPass();
    void nextLine();
    void finish();

signals:
    // The credits are over; the main window takes over again.
    void finished();
    // The "Lecture Record…" button: the chart of the lecture just given.
    void lectureRecordRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showLine(int line);

    EffectLabel *m_panel;
    EffectLabel *m_credits;
    QPushButton *m_lectureRecord;
    int m_creditLine = 0;
};
