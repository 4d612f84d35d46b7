#pragma once

#include "videoexport/lecturetimeline.h"
#include "videoexport/videoformat.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <atomic>
#include <functional>

class VideoEncoding;

// Writes the video of a timeline: the frames the schedule names, drawn
// by the composer, and the mixed sound, into a file of its own beside the
// target that takes the target's name only once it is complete. A cancel,
// checked at every frame, or a failure leaves no part of the video and
// the target as it was.
class VideoExporter
{
public:
    struct Work
    {
        LectureTimeline timeline;
        QString showFolder;
        // The lecturer's narration; "" or a missing file: none.
        QString narrationPath;
        VideoFormat format;
        QString target;
        QHash<QString, QImage> textSlides;
    };
    struct Outcome
    {
        bool written = false;
        bool cancelled = false;
        QString error;
    };
    // Told how far the export has come, 0..1.
    using Progress = std::function<void(double)>;

    static Outcome run(const Work &work, VideoEncoding &encoding, const std::atomic_bool &cancel,
                       const Progress &progress);

private:
    static Outcome encode(const Work &work, VideoEncoding &encoding, const QString &path,
                          const std::atomic_bool &cancel, const Progress &progress);
    static QString temporaryBeside(const QString &target, QString *error);
};
