#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// The credits, "Credits": shown when a spell of work ends. A panel sweeps
// in, then the credit lines follow one another in alternating red and blue
// until the run ends and the window closes, handing back to the main window.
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

    // Pace of the animation: the panel's sweep, each line's stay, and how
    // many lines are shown before the run ends.
    void setPace(int panelMilliseconds, int lineMilliseconds, int linesShown);

    int creditLine() const { return m_creditLine; }
    int creditColour() const { return m_creditColour; }

    // The window's handlers, in the order the animation calls them.
    void activate();
    void panelPass();
    void nextLine();
    void finish();

signals:
    // The credits are over; the main window takes over again.
    void finished();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showLine(int colour, const QString &text);

    QLabel *m_panel;
    QLabel *m_credits;
    int m_creditLine = 0;
    int m_creditColour = Red;
    int m_linesShown = 0;
    int m_linesToShow = 2 * LineCount;
    QTimer m_panelTimer;
    QTimer m_lineTimer;
};
