#pragma once

#include <QWidget>

// The small mark of a voice being recorded: a red dot (two grey bars while
// paused), the input level as a bar that turns red near overload, and the
// minutes and seconds recorded.
class VoiceMark : public QWidget
{
    Q_OBJECT

public:
    explicit VoiceMark(QWidget *parent = nullptr);

    // level from 0 to 1.
    void setLevel(float level, double recordedSeconds);
    void setPaused(bool paused);

    float level() const { return m_level; }
    bool isPaused() const { return m_paused; }
    // "12:34", or "1:02:03" past the hour.
    static QString timeText(double seconds);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_level = 0.0f;
    double m_seconds = 0.0;
    bool m_paused = false;
};
