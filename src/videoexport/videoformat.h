#pragma once

#include <QList>
#include <QSize>
#include <QString>

// What an exported video is to be: its container with the codecs that go
// with it, its picture size and frame rate, its sound, and its chapters.
struct VideoChapter
{
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString title;

    bool operator==(const VideoChapter &) const = default;
};

struct VideoFormat
{
    // MP4 holds H.264 and AAC, WebM VP9 and Opus.
    enum class Container { Mp4, WebM };

    Container container = Container::Mp4;
    QSize size{1920, 1080};
    int framesPerSecond = 30;
    int sampleRate = 48000;
    int channels = 2;
    QList<VideoChapter> chapters;

    static QString extension(Container container)
    {
        return container == Container::Mp4 ? QStringLiteral(".mp4") : QStringLiteral(".webm");
    }
};
