#pragma once

#include "videoexport/videoexporter.h"

#include <QStringList>

#include <optional>

// What an export is made from: a lecture's record with its events and its
// narration, or a show's slides at set times.
class VideoExportWork
{
public:
    // None when the record cannot be read or shows no slide. The show is
    // looked for in the folder the record keeps, else in fallbackShowFolder.
    static std::optional<VideoExporter::Work> fromLecture(const QString &recordPath, const QString &fallbackShowFolder);
    // The narration kept beside a lecture's record; "" when its voice was
    // not recorded.
    static QString narrationOf(const QString &recordPath);
    // Every slide for secondsEach; 0 shares the lecture hour out evenly,
    // as the toolbar's budget does for a lecture kept to time. Pictures
    // arrive with transitions drawn as a slide show draws them, with the
    // drawings kept beside them.
    static VideoExporter::Work fromShow(const QString &showFolder, const QStringList &slideNames, int secondsEach);
    static int shareOfTheHour(int slideCount);

private:
    static void addKeptDrawings(LectureTimeline &timeline, const QString &showFolder);
};
