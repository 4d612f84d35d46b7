#pragma once

#include "videoexport/videoformat.h"

#include <QList>

class LectureTimeline;

// One chapter per stay of a slide, named after the slide: its file name,
// or the first line of a text slide's caption.
class VideoChapters
{
public:
    static QList<VideoChapter> of(const LectureTimeline &timeline, const QString &showFolder);
    static QString titleOf(const QString &slideName, const QString &showFolder);
};
