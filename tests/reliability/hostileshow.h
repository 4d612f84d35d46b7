#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

// A show folder full of what a lecturer's folder may hold by accident or
// malice: broken, empty, mislabelled and oddly named files, names that point
// out of the folder, and show lists of every odd shape. Shared by the suites
// that present such a folder and edit it.
namespace HostileShow {

struct Movies
{
    QByteArray whole;
    QByteArray soundOnly;
};

// A tiny movie and a sound-only AVI made by ffmpeg; empty when it could not.
Movies makeMovies();

struct File
{
    const char *row;
    QString name;
    QByteArray bytes;
    // What the presentation shows: "picture", "empty" (refused: the view
    // stays empty), "text", "movie".
    QString outcome;
};

QList<File> files(const Movies &movies);

// A good picture's bytes (PNG).
QByteArray pictureBytes();
// A sound whose RIFF header claims a format chunk that is not there.
QByteArray brokenWave();

// Names the whole hostile show in writeShow's folder lists, and what lies
// beside the show folder.
struct Show
{
    // The show list: a good picture first, every hostile file, then a name
    // up out of the folder, an absolute name and a missing file.
    QStringList names;
    // A picture beside the show folder that the list names as "../outside.png".
    QString outside;
    // A picture beside the show folder that no list names.
    QString bystander;
    // False when a file could not be written.
    bool written = true;
};

// Writes the hostile files into showDir, a subfolder of folder; the first
// slide gets a broken sound as attachment 1, and an unused picture lies in
// the show folder for the tidy to move. folder gets the pictures the list
// points out to and one it does not name.
Show writeShow(const QString &folder, const QString &showDir, const Movies &movies);

struct ListShape
{
    const char *row;
    QByteArray list;
    // Slides the list names for the program (at most the most a show holds).
    int slides;
    // Notices the lecturer gets for it.
    int notices;
};

// Show lists naming "a.png", "b.png" and "c.png" in odd shapes: CR only, LF
// only, mixed line ends, a byte order mark, a 200 000-character line, more
// lines than a show may hold.
QList<ListShape> listShapes(int mostSlides);

// Every file below the folder with its checksum.
std::map<QString, QByteArray> contents(const QString &folder);

} // namespace HostileShow
