#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class ScreenSaver;

// Keeps the screen awake while held: the desktop's screen saver is
// inhibited, or, where no desktop service takes the request, the X
// server's screen saver is reset every little while. Released when asked
// and when it goes, so no way out leaves the screen saver held off.
class ScreenAwake : public QObject
{
    Q_OBJECT

public:
    // How often a bare X server's screen saver is reset: well inside the
    // shortest timeout a lecture machine is set to.
    static constexpr int ResetIntervalMs = 30000;

    // Without a screen saver, holding does nothing.
    ScreenAwake(ScreenSaver *screenSaver, QString reason, QObject *parent = nullptr);
    ~ScreenAwake() override;

    // Tests shorten the time between resets.
    void setResetInterval(int milliseconds) { m_reset.setInterval(milliseconds); }

    void hold();
    void release();
    bool isHeld() const { return m_held; }

private:
    ScreenSaver *m_screenSaver;
    QString m_reason;
    bool m_held = false;
    std::optional<quint32> m_cookie;
    QTimer m_reset;
};
