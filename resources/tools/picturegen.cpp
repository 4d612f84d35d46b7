// Draws the program's own pictures and the sample show's slides.
//
//   voskhorn_picturegen tile FILE          the breath sounds board's tile
//   voskhorn_picturegen fire FILE          the text slide texture
//   voskhorn_picturegen placeholder FILE   the movie placeholder
//   voskhorn_picturegen staff FOLDER       the staff portrait cards
//   voskhorn_picturegen slide NAME FILE    one slide of the sample lecture
//   voskhorn_picturegen frames MOVIE COUNT FOLDER   numbered movie frames
//
// The format follows the file's ending (bmp, png, jpg, tif).

#include "lectureslides.h"
#include "programmedia.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {
bool save(const QImage &image, const QString &path)
{
    if (image.isNull()) {
        std::fprintf(stderr, "nothing to draw for %s\n", qPrintable(path));
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path);
    // JPEG at a good quality; TIFF compressed without loss (LZW).
    if (writer.format() == "jpg" || writer.format() == "jpeg")
        writer.setQuality(90);
    else if (writer.format() == "tif" || writer.format() == "tiff")
        writer.setCompression(1);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool saveStaff(const QString &folder)
{
    QDir().mkpath(folder);
    const auto people = ProgramMedia::staff();
    for (int i = 0; i < people.size(); ++i) {
        if (!save(ProgramMedia::staffCard(i), folder + QLatin1Char('/') + people[i].fileName))
            return false;
    }
    return true;
}

bool saveFrames(const QString &movie, int count, const QString &folder)
{
    QDir().mkpath(folder);
    for (int frame = 0; frame < count; ++frame) {
        const QString path = folder + QStringLiteral("/frame%1.png").arg(frame, 3, 10, QLatin1Char('0'));
        if (!save(ProgramMedia::movieFrame(movie, frame, count), path))
            return false;
    }
    return true;
}

bool run(const QStringList &args)
{
    const QString what = args.value(0);
    if (args.size() == 2 && what == QLatin1String("tile"))
        return save(ProgramMedia::boardTile(), args[1]);
    if (args.size() == 2 && what == QLatin1String("fire"))
        return save(ProgramMedia::fireTexture(), args[1]);
    if (args.size() == 2 && what == QLatin1String("placeholder"))
        return save(ProgramMedia::moviePlaceholder(), args[1]);
    if (args.size() == 2 && what == QLatin1String("staff"))
        return saveStaff(args[1]);
    if (args.size() == 3 && what == QLatin1String("slide"))
        return save(LectureSlide(args[1]), args[2]);
    if (args.size() == 4 && what == QLatin1String("frames"))
        return saveFrames(args[1], args[2].toInt(), args[3]);
    std::fprintf(stderr, "usage: voskhorn_picturegen tile|fire|placeholder FILE, staff FOLDER, "
                         "slide NAME FILE, frames MOVIE COUNT FOLDER\n");
    return false;
}
} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return run(app.arguments().mid(1)) ? 0 : 1;
}
