#pragma once

#include "handouts/handoutslide.h"

#include <QList>
#include <QStringList>

class LectureRecord;

// What a handout holds: the slides of a show as its list has them, or the
// slides a lecture showed, each with its speaker notes and drawing.
class HandoutContents
{
public:
    // The slides in the order of the show list, from the show folder (which
    // ends with a separator).
    static QList<HandoutSlide> ofShow(const QString &showDir, const QStringList &slideNames);
    // The slides the lecture showed, each once, in the order they first came
    // on screen; found in the lecture's show folder when the record keeps it,
    // else in showDir.
    static QList<HandoutSlide> ofLecture(const LectureRecord &record, const QString &showDir);

private:
    static HandoutSlide slide(const QString &showDir, const QString &name);
};
