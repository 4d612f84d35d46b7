#pragma once

#include "media/audiooutput.h"

#include <QAudioDevice>
#include <QElapsedTimer>

#include <memory>
#include <optional>

class QAudioSink;
class QIODevice;

// Plays sound on the system's default output through Qt's audio sink, in push
// mode: the clip writes what the sink has room for, nothing in the sink ever
// calls back for data. (The sink's pull mode can hang in this Qt version, and
// stopping a suspended sink can too; it is never suspended.) When the default
// output changes, the sound moves over to the new one; what the old one still
// held is skipped.
//
// The position the sink reports moves in steps as large as the sound server's
// requests; between two steps it is carried on in steady time, never beyond
// what was written, so pictures paced by it move smoothly.
//
// A stopped sink is handed to StoppedSinks rather than deleted, since the
// sound server may still call it.
class QtAudioOutput : public AudioOutput
{
public:
    QtAudioOutput();
    ~QtAudioOutput() override;

    std::optional<AudioFormat> open(const AudioFormat &wanted) override;
    qint64 bytesFree() override;
    qint64 write(const char *data, qint64 size) override;
    qint64 playedMicroseconds() override;

private:
    bool startSink(const QAudioDevice &device);
    void closeSink();
    void followDefaultOutput();

    AudioFormat m_format;
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
    // Where the count of stopped sinks stood when the sink now open started.
    std::optional<quint64> m_startedAfter;
    QIODevice *m_input = nullptr;
    quint64 m_deviceGeneration = 0;
    qint64 m_writtenBytes = 0;
    qint64 m_playedBefore = 0;
    qint64 m_reported = -1;
    qint64 m_played = 0;
    QElapsedTimer m_sinceReport;
};
