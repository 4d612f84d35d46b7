#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRectF>
#include <QString>

// The files of every kind a lecturer's folder holds, made at build time:
// pictures and movies in four coloured quarters, sounds of a steady tone,
// and of each kind files that no reader takes.
class MediaKinds
{
public:
    // The colours of the four quarters (top left, top right, bottom left,
    // bottom right); Unreadable for a file no reader takes.
    enum class Quarters { Colour, Two, Grey, Mono, Unreadable };
    struct Kind
    {
        const char *name;
        Quarters quarters;
    };
    struct Sound
    {
        const char *name;
        bool readable;
    };

    // The pictures, each 64 x 48.
    static const QList<Kind> &pictures();
    // The movies, each 160 x 120 shown upright, in the colour set.
    static const QList<Kind> &movies();
    // The sounds: readable ones play a tone for two seconds.
    static const QList<Sound> &sounds();

    static QString picturePath(const QString &name);
    // The same picture at 1280 x 960.
    static QString largePicturePath(const QString &name);
    static QString moviePath(const QString &name);
    static QString soundPath(const QString &name);

    // Rows for a table test: a "path" column (the picture's file, or the
    // picture's and then the movie's) and a "quarters" column, one row a kind.
    static void addPictureRows();
    static void addPictureAndMovieRows();
    // The same with a "name" column, for suites that choose the file's size.
    static void addPictureNameRows();

    static QList<QColor> colours(Quarters quarters);
    // Empty when the image shows the quarters' colours within the area,
    // each looked at in the middle of its quarter, to within the tolerance
    // in each channel; otherwise the colours it shows there.
    static QString mismatch(const QImage &image, const QRectF &area, Quarters quarters, int tolerance = 48);
};

Q_DECLARE_METATYPE(MediaKinds::Quarters)
