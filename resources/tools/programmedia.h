#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The pictures the program shows beside the slides.
namespace ProgramMedia {
// The breath sounds board's background tile, 123 x 136 pixels: pale, so
// the board's blue labels stay easy to read.
QImage boardTile();
// A flickering fire texture for text slides.
QImage fireTexture();
// What the editor shows in place of a movie.
QImage moviePlaceholder();

struct StaffMember
{
    QString fileName;
    QString name;
    QString role;
};
// The invented staff of the sample department.
QList<StaffMember> staff();
// A portrait card: a drawn head and shoulders with the name and role.
QImage staffCard(int index);

// One frame of a short movie: "breathing" (lungs filling and emptying) or
// "phonogram" (a crackle trace scrolling past a cursor).
QImage movieFrame(const QString &movie, int frame, int frames);
} // namespace ProgramMedia
