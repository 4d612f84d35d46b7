#pragma once

#include <QString>
#include <QtGlobal>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

// A voice recording as it is written: mono sound at 48 kHz encoded with
// Opus into an Ogg file. What flush() has written survives the program
// being killed or the power failing: it is handed to the system and forced
// to the disk, in whole pages a player reads without the file's end.
class OpusVoiceFile
{
public:
    static constexpr int SampleRate = 48000;

    OpusVoiceFile() = default;
    // Closes the file as close() does.
    ~OpusVoiceFile();
    OpusVoiceFile(const OpusVoiceFile &) = delete;
    OpusVoiceFile &operator=(const OpusVoiceFile &) = delete;

    // Creates the file (replacing one of that name) with its headers on the
    // disk; false with error() when the encoder or the file cannot be had.
    bool open(const QString &path);
    // Encodes the samples after those before; false with error().
    bool write(const qint16 *samples, qsizetype count);
    // Everything encoded so far into the file and onto the disk.
    bool flush();
    // Encodes what is left and ends the file. A file that took no sound is
    // removed, so that no empty recording is left beside the record.
    bool close();

    bool isOpen() const { return m_format != nullptr; }
    // The seconds of sound written so far.
    double seconds() const { return double(m_samples) / SampleRate; }
    QString error() const { return m_error; }

private:
    bool openEncoder();
    bool openMuxer();
    bool encode(const AVFrame *frame);
    bool encodePending();
    // What the muxer has written, out of its buffer and onto the disk.
    bool syncToDisk();
    bool fail(const QString &problem);
    bool failOn(int code);
    static int writeOut(void *opaque, quint8 *bytes, int size);
    void release();

    QString m_path;
    QString m_error;
    int m_descriptor = -1;
    AVCodecContext *m_encoder = nullptr;
    AVFormatContext *m_format = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    int m_pending = 0;
    qint64 m_nextPts = 0;
    qint64 m_samples = 0;
};
