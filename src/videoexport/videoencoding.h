#pragma once

#include "videoexport/videoformat.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

// A video file being written: pictures at their times in milliseconds and
// sound (16-bit interleaved, in the format's rate and channels), each in
// the order of their times. Frames are written only when the picture
// changes; each one lasts until the next.
class VideoWriter
{
public:
    virtual ~VideoWriter() = default;
    // Opens the file at path (written as the format says whatever its name)
    // with the format's chapters; false with error().
    virtual bool open(const QString &path, const VideoFormat &format) = 0;
    virtual bool writePicture(const QImage &picture, qint64 ms) = 0;
    virtual bool writeSound(const QByteArray &samples) = 0;
    // Shows the last picture until endMs, writes out what the encoders hold
    // and closes the file; false with error() when it could not be completed.
    virtual bool finish(qint64 endMs) = 0;
    virtual QString error() const = 0;
};

// The sound of a file read from its start, converted to one rate and
// channel count, 16-bit interleaved. Past its end it reads nothing.
class SoundReader
{
public:
    virtual ~SoundReader() = default;
    // Up to `bytes` more of the sound; less, or nothing, at its end.
    virtual QByteArray read(qint64 bytes) = 0;
};

// The pictures of a movie in the order of their times, each scaled to fit
// the bounds it was opened with.
class MovieReader
{
public:
    virtual ~MovieReader() = default;
    // The picture on screen at ms from the movie's start: times only go
    // forward. Past the end, the last picture; a null image when the movie
    // shows none.
    virtual QImage pictureAt(qint64 ms) = 0;
};

// The encoders, decoders and muxers: a library of its own, loaded on the
// first export, so that a program that exports nothing never loads them.
class VideoEncoding
{
public:
    virtual ~VideoEncoding() = default;
    virtual std::unique_ptr<VideoWriter> writer() = 0;
    // None when the file holds no sound that can be read.
    virtual std::unique_ptr<SoundReader> sound(const QString &path, int sampleRate, int channels) = 0;
    virtual std::unique_ptr<MovieReader> movie(const QString &path, const QSize &bounds) = 0;
    // The length of the file's longest stream; 0 when it cannot be read.
    virtual qint64 durationMs(const QString &path) = 0;

    // Loaded at the first call; none, with the reason in problem, when the
    // library cannot be loaded.
    static VideoEncoding *instance(QString *problem = nullptr);
};
