#include "media/threadedvoicerecording.h"

#include "media/voicecapture.h"

ThreadedVoiceRecording::ThreadedVoiceRecording(const QString &path, const QByteArray &inputId,
                                               VoiceRecordingListener &listener)
    : m_capture(std::make_unique<VoiceCapture>(path, inputId, VoiceCapture::chosenInput(inputId), listener))
{
    m_thread.setObjectName(QStringLiteral("voice recording"));
    m_capture->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(m_capture.get(), &VoiceCapture::start, Qt::QueuedConnection);
}

// The capture's audio source goes on its own thread; the capture itself,
// left without children or events, once that thread is over.
ThreadedVoiceRecording::~ThreadedVoiceRecording()
{
    QMetaObject::invokeMethod(m_capture.get(), &VoiceCapture::stop, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void ThreadedVoiceRecording::setPaused(bool paused)
{
    m_capture->setPaused(paused);
}
