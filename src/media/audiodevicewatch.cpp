/*
 * Notes the default sound output when created and again whenever the outputs change, under a mutex
 * so other threads can read it.
 */
#include "media/audiodevicewatch.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>

AudioDeviceWatch &AudioDeviceWatch::instance()
{
    // Belongs to the application, so it goes before the multimedia backend does.
    static QPointer<AudioDeviceWatch> watch;
    static QMutex creation;
    QMutexLocker locker(&creation);
    if (!watch)
        watch = new AudioDeviceWatch(QCoreApplication::instance());
    return *watch;
}

AudioDeviceWatch::AudioDeviceWatch(QObject *parent)
    : QObject(parent)
    , m_devices(new QMediaDevices(this))
{
    takeDefault();
    connect(m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        takeDefault();
        // Counted only after the new default is stored, so a thread that sees the new generation
        // reads the new device.
        ++m_generation;
    });
}

void AudioDeviceWatch::takeDefault()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QMutexLocker locker(&m_mutex);
    m_default = device;
}

QAudioDevice AudioDeviceWatch::defaultOutput() const
{
    QMutexLocker locker(&m_mutex);
    return m_default;
}
