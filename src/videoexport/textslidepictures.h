#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The text slides of a show drawn as the picture window draws them, at the
// video's size. Drawing uses the slide windows' own controls, so it runs on
// the user-interface thread, before the export's own thread starts.
class TextSlidePictures
{
public:
    // Keyed by the slide's name as listed; other kinds of slide are left out.
    static QHash<QString, QImage> draw(const QStringList &slideNames, const QString &showFolder, const QSize &size);
};
