#include "media/playback.h"

#include "media/mediaclock.h"
#include "media/playbacklistener.h"
#include "media/stopflag.h"

#include <QCoreApplication>

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>

namespace {
// How far the loop decodes ahead of the clock.
constexpr std::size_t PicturesAhead = 3;
constexpr qint64 SoundAhead = 300000;
// Limits for files whose picture and sound lie far apart, or whose sound has
// ended or not begun: no more is read for sound beyond the one, nor for
// pictures alone beyond the other.
constexpr std::size_t MostPictures = 30;
constexpr qint64 MostSound = 10000000;
constexpr std::size_t MostEarlySound = 500;
// The longest sleep while sound plays, and at all.
constexpr qint64 SoundFeedInterval = 40000;
constexpr qint64 LongestSleep = 40000;
constexpr qint64 ShortestSleep = 1000;
// However far behind decoding is, the picture on screen stands still no
// longer than this: a late picture then shows all the same.
constexpr qint64 LongestStill = 250000;
// Decoding that lags this far behind the clock skips to the next key frame.
constexpr qint64 FarBehind = 1000000;
} // namespace

Playback::Playback(const QString &path, MediaSource::Streams streams, const MediaOutputs &outputs,
                   PlaybackListener &listener, StopFlag &stop)
    : m_path(path)
    , m_streams(streams)
    , m_outputs(outputs)
    , m_listener(listener)
    , m_stop(stop)
    , m_feed(m_outputs)
{
}

Playback::~Playback() = default;

void Playback::run()
{
    play();
    // The sound output belongs to this thread and goes on it.
    release();
}

void Playback::play()
{
    QString problem;
    m_source = MediaSource::open(m_path, m_streams, m_stop, &problem, m_outputs.makeHardwareDecoding);
    if (!m_source) {
        if (!m_stop.isRaised())
            m_listener.clipFailed(problem);
        return;
    }
    m_frame = av_frame_alloc();
    m_woven = av_frame_alloc();
    showFirstPicture();
    openSound();
    while (!m_stop.isRaised()) {
        fill();
        feedSound();
        watchSoundOutput();
        followClock();
        const qint64 now = clockTime();
        presentDue(now);
        if (hasEnded(now))
            break;
        // The sound output's own notes to itself, posted to this thread.
        QCoreApplication::sendPostedEvents();
        m_outputs.clock->sleep(sleepTime(now), m_stop);
    }
    if (m_stop.isRaised())
        return;
    if (m_shownAny || m_heardAny)
        m_listener.clipFinished();
    else
        m_listener.clipFailed(QStringLiteral("nothing in it could be decoded"));
}

void Playback::release()
{
    m_feed.close();
    m_source.reset();
    av_frame_free(&m_frame);
    av_frame_free(&m_woven);
    m_pictures.clear();
}

// A movie's first picture goes out before the sound output opens, which may
// take a sound server a while; the sound met on the way waits for it.
void Playback::showFirstPicture()
{
    if (!m_source->hasPictures())
        return;
    while (!m_sourceEnded && m_pictures.empty() && m_feed.heldPieces() < MostEarlySound && !m_stop.isRaised())
        take(m_source->next(m_frame));
    presentDue(clockTime());
}

// Without a sound output the clip still keeps its time: its sound "plays"
// nowhere at the pace of the steady clock. A movie's sound starts at its
// first picture unless sound came before it: sound that starts later is
// preceded by silence.
void Playback::openSound()
{
    if (!m_source->hasSound())
        return;
    if (!m_soundStarted && m_shownAny)
        m_feed.startAt(clockTime());
    m_pace = Pace::Sound;
    m_feed.open({m_source->soundRate(), m_source->soundChannels()});
}

void Playback::fill()
{
    while (!m_sourceEnded && wantsMore() && !(m_lateWaiting && !m_pictures.empty()) && !m_stop.isRaised())
        take(m_source->next(m_frame));
}

bool Playback::wantsMore() const
{
    const qint64 soundAhead = m_feed.queued();
    const bool wantPictures = m_source->hasPictures() && m_pictures.size() < PicturesAhead && soundAhead < MostSound;
    const bool wantSound = m_source->hasSound() && soundAhead < SoundAhead && m_pictures.size() < MostPictures;
    return wantPictures || wantSound;
}

void Playback::take(MediaSource::Kind kind)
{
    switch (kind) {
    case MediaSource::Kind::Picture:
        takePicture();
        break;
    case MediaSource::Kind::Sound:
        takeSound();
        break;
    case MediaSource::Kind::End:
        m_sourceEnded = true;
        m_deinterlacer.finish();
        takeWoven();
        m_feed.finish();
        if (m_shownAny)
            m_end = std::max(m_end, m_source->skippedUntil());
        break;
    }
    av_frame_unref(m_frame);
}

// Decoding that falls behind the clock drops pictures rather than slow the
// clip down: a picture over before it was decoded is not scaled, and the
// source skips what it can until decoding has caught up, a second behind
// everything up to the next key frame the file's index knows of. The sound
// flows on meanwhile.
bool Playback::keepsUp(qint64 pictureEnd)
{
    const qint64 now = clockTime();
    const bool behind = m_shownAny && pictureEnd <= now;
    m_source->setBehind(behind);
    if (!behind)
        return true;
    if (now - pictureEnd >= FarBehind)
        m_source->skipToKeyFrame();
    feedSound();
    m_lateWaiting = m_pictures.empty() && now - m_presentedAt >= LongestStill;
    return m_lateWaiting;
}

void Playback::takePicture()
{
    const qint64 start = m_source->startOf(m_frame, MediaSource::Kind::Picture);
    const qint64 duration = m_source->durationOf(m_frame, MediaSource::Kind::Picture);
    if (!keepsUp(start + duration))
        return;
    // The deinterlacer carries them through to the picture it makes.
    m_frame->pts = start;
    m_frame->pkt_duration = duration;
    if (m_deinterlacer.wants(m_frame) && m_deinterlacer.push(m_frame))
        takeWoven();
    else
        queuePicture(m_frame, start, duration);
}

void Playback::takeWoven()
{
    while (m_deinterlacer.pull(m_woven)) {
        queuePicture(m_woven, m_woven->pts, m_woven->pkt_duration);
        av_frame_unref(m_woven);
    }
}

void Playback::queuePicture(const AVFrame *frame, qint64 start, qint64 duration)
{
    Qt::AspectRatioMode mode = Qt::KeepAspectRatio;
    const QSize bounds = m_listener.pictureBounds(&mode);
    QImage picture = m_scaler.picture(frame, m_source->pictureShape(frame), bounds, mode);
    if (!picture.isNull())
        m_pictures.push_back({std::move(picture), start, start + duration});
}

// The sound of a clip without pictures, and sound that comes before a
// movie's first picture, starts the clip's sound.
void Playback::takeSound()
{
    const qint64 start = m_source->startOf(m_frame, MediaSource::Kind::Sound);
    if (!std::exchange(m_soundStarted, true) && !m_shownAny)
        m_feed.startAt(std::max<qint64>(0, start));
    queueSound(m_frame, start);
}

void Playback::queueSound(const AVFrame *frame, qint64 start)
{
    resumeSound();
    m_feed.queue(frame, start);
}

// Sound that comes after the clip went on in steady time, its sound having
// run dry, plays from the clock's time on and paces the clip again.
void Playback::resumeSound()
{
    if (m_pace != Pace::Steady || !m_feed.isOpen() || !m_feed.hasRunDry())
        return;
    m_feed.startAt(clockTime() - m_feed.written());
    m_pace = Pace::Sound;
    m_feed.restartWatch();
}

void Playback::feedSound()
{
    if (m_feed.write() && !std::exchange(m_heardAny, true) && !m_source->hasPictures())
        m_listener.clipStarted();
}

// A clip whose sound ran dry while pictures wait (its sound ended, or the
// file holds no more near by) goes on in steady time from where the sound
// left off, so its pictures never freeze.
void Playback::followClock()
{
    if (m_pace != Pace::Sound || !m_feed.hasRunDry())
        return;
    if (m_sourceEnded || m_pictures.size() >= PicturesAhead)
        startSteadyAt(m_feed.start() + m_feed.written());
}

// The output is watched while the clip's clock follows its sound.
void Playback::watchSoundOutput()
{
    if (m_pace == Pace::Sound)
        m_feed.watchOutput();
}

void Playback::startSteadyAt(qint64 time)
{
    m_pace = Pace::Steady;
    m_steadyOrigin = m_outputs.clock->now() - time;
}

qint64 Playback::clockTime()
{
    if (m_pace == Pace::Sound)
        return m_feed.start() + m_feed.played();
    return m_outputs.clock->now() - m_steadyOrigin;
}

// The first picture shows at once: it is what the clip starts with.
void Playback::presentDue(qint64 now)
{
    while (!m_pictures.empty()) {
        if (m_shownAny) {
            if (m_pictures.front().start > now)
                break;
            if (m_pictures.size() > 1 && m_pictures[1].start <= now) {
                m_pictures.pop_front();
                continue;
            }
        }
        present(m_pictures.front(), now);
        m_pictures.pop_front();
    }
}

void Playback::present(const TimedPicture &picture, qint64 now)
{
    if (!std::exchange(m_shownAny, true)) {
        if (m_pace == Pace::Steady)
            startSteadyAt(picture.start);
        now = clockTime();
        m_listener.clipStarted();
    }
    m_end = std::max(m_end, picture.end);
    m_listener.pictureDue(picture.picture, picture.start, now);
    m_presentedAt = clockTime();
    m_lateWaiting = false;
}

bool Playback::hasEnded(qint64 now)
{
    if (!m_sourceEnded || !m_pictures.empty() || !m_feed.hasRunDry())
        return false;
    return !m_shownAny || now >= m_end;
}

// A clip whose sound is about to run dry wakes when it does, so that steady
// time takes over from the very moment.
qint64 Playback::sleepTime(qint64 now)
{
    qint64 wait = LongestSleep;
    if (m_shownAny && !m_pictures.empty())
        wait = m_pictures.front().start - now;
    else if (m_shownAny && m_sourceEnded)
        wait = std::min(wait, m_end - now);
    if (m_pace == Pace::Sound || m_feed.hasQueued())
        wait = std::min(wait, SoundFeedInterval);
    const qint64 unplayed = m_feed.written() - m_feed.played();
    if (m_pace == Pace::Sound && !m_feed.hasQueued() && unplayed > 0)
        wait = std::min(wait, unplayed);
    return std::clamp(wait, ShortestSleep, LongestSleep);
}
