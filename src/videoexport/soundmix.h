#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class LectureTimeline;
class SoundReader;
class VideoEncoding;

// The video's sound, made in order from its start: the lecturer's
// narration with the sound clips and the movies' sound laid over it, each
// from its start for as long as it played, mixed into 16-bit samples.
class SoundMix
{
public:
    SoundMix(const LectureTimeline &timeline, const QString &showFolder, const QString &narrationPath,
             VideoEncoding &encoding, int sampleRate, int channels);
    ~SoundMix();
    SoundMix(const SoundMix &) = delete;
    SoundMix &operator=(const SoundMix &) = delete;

    // The sound up to ms from the start that has not been made yet.
    QByteArray until(qint64 ms);

    // Adds one track onto another, sample by sample, held to the 16-bit range.
    static void mixInto(QByteArray &mix, const QByteArray &track);

private:
    struct Voice
    {
        QString path;
        qint64 startSample = 0;
        qint64 endSample = 0;
        std::unique_ptr<SoundReader> reader;
        bool opened = false;
    };
    void addVoice(Voice &voice, QByteArray &mix, qint64 from, qint64 to);

    VideoEncoding &m_encoding;
    int m_sampleRate;
    int m_channels;
    QList<std::shared_ptr<Voice>> m_voices;
    std::unique_ptr<SoundReader> m_narration;
    qint64 m_made = 0;
};
