#pragma once

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMutex>
#include <QObject>

#include <atomic>

// Keeps the system's default sound output at hand for the decode threads.
// The multimedia backend watches the devices on the event loop of the thread
// that first asks it, so the watch is made on the user-interface thread, and
// the decode threads only read what it noted. A change of the default output
// (a projector's sound plugged in during the lecture) counts up generation(),
// which tells a playing clip to move its sound over.
class AudioDeviceWatch : public QObject
{
    Q_OBJECT

public:
    // The one watch of the program; the first call comes from the
    // user-interface thread, before any clip plays.
    static AudioDeviceWatch &instance();

    // Any thread. A null device when there is no sound output at all.
    QAudioDevice defaultOutput() const;
    quint64 generation() const { return m_generation.load(); }

private:
    explicit AudioDeviceWatch(QObject *parent);
    void takeDefault();

    QMediaDevices *m_devices;
    mutable QMutex m_mutex;
    QAudioDevice m_default;
    std::atomic<quint64> m_generation = 0;
};
