#pragma once

#include "media/deinterlacer.h"
#include "media/mediaoutputs.h"
#include "media/mediasource.h"
#include "media/soundfeed.h"
#include "media/videoscaler.h"

#include <QImage>
#include <QString>

#include <deque>
#include <memory>

class PlaybackListener;
class StopFlag;
struct AVFrame;

// One play of one clip, run on the clip's decode thread from start to end.
//
// It decodes a little ahead (a few pictures, a fraction of a second of sound),
// pushes sound into the output as it has room (see SoundFeed), and hands each
// picture over when the clip's clock reaches it. The clock is the sound heard
// so far for a clip with sound, steady time otherwise. Where the sound runs dry while
// pictures wait (it ends before them, starts after them, or the file holds
// none near by) the clock goes on in steady time from where the sound left
// off, and sound that comes later plays from the clock's time on and paces
// the clip again; gaps in the sound are played as silence. Where the sound
// output stops playing what it took, the clip goes on silent. Sound is looked
// for only a few dozen pictures ahead, so a clip never decodes further
// ahead than that. A picture whose successor is already due is dropped;
// decoding that lags far behind skips to the next key frame the file's index
// knows of, and the clip still lasts its length.
// The loop looks at the stop flag between frames and wakes from every wait
// when it is raised.
class Playback
{
public:
    Playback(const QString &path, MediaSource::Streams streams, const MediaOutputs &outputs,
             PlaybackListener &listener, StopFlag &stop);
    ~Playback();
    Playback(const Playback &) = delete;
    Playback &operator=(const Playback &) = delete;

    void run();

private:
    struct TimedPicture {
        QImage picture;
        qint64 start;
        qint64 end;
    };
    enum class Pace { Sound, Steady };

    void play();
    void showFirstPicture();
    void openSound();
    void fill();
    bool wantsMore() const;
    void take(MediaSource::Kind kind);
    bool keepsUp(qint64 pictureEnd);
    void takePicture();
    void takeWoven();
    void queuePicture(const AVFrame *frame, qint64 start, qint64 duration);
    void takeSound();
    void queueSound(const AVFrame *frame, qint64 start);
    void resumeSound();
    void feedSound();
    void followClock();
    void watchSoundOutput();
    void startSteadyAt(qint64 time);
    qint64 clockTime();
    void presentDue(qint64 now);
    void present(const TimedPicture &picture, qint64 now);
    bool hasEnded(qint64 now);
    qint64 sleepTime(qint64 now);
    void release();

    QString m_path;
    MediaSource::Streams m_streams;
    MediaOutputs m_outputs;
    PlaybackListener &m_listener;
    StopFlag &m_stop;

    std::unique_ptr<MediaSource> m_source;
    AVFrame *m_frame = nullptr;
    AVFrame *m_woven = nullptr;
    Deinterlacer m_deinterlacer;
    VideoScaler m_scaler;
    SoundFeed m_feed;

    std::deque<TimedPicture> m_pictures;
    bool m_soundStarted = false;
    bool m_sourceEnded = false;
    Pace m_pace = Pace::Steady;
    qint64 m_steadyOrigin = 0;
    bool m_shownAny = false;
    bool m_heardAny = false;
    qint64 m_end = 0;
    // The clock's time when the last picture was handed over, and whether a
    // picture already late waits to be.
    qint64 m_presentedAt = 0;
    bool m_lateWaiting = false;
};
