#pragma once

#include "show/inkstroke.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The drawing kept for a slide: a text file beside the slide named after it
// plus ".ink" (heart.jpg.ink), found case-blind as notes and attachments are.
//
// The format, UTF-8 text with LF line ends (CR LF is read too):
//
//   voskhorn-ink 1
//   stroke #ff0000 0.004 61250 0.1025,0.2 0.11,0.2075 0.125,0.215
//   stroke #80ffff00 0.012 -1 0.5,0.5
//   end 2
//
// The first line names the format and its version. Each "stroke" line is
// one stroke: its colour (#rrggbb, or #aarrggbb with alpha, 80 for the half
// transparent highlighter), its width as a fraction of the picture's width
// (above 0, at most 0.25), when it was begun in milliseconds since the lecture
// began (-1 when not known), then its points as x,y fractions of the
// picture's width and height (from -1 to 2: a stroke may run a little
// past the picture's edge). The last line "end N" gives the number of
// strokes, so a file cut short is told from a whole one. Empty lines and
// lines beginning with any other word are skipped, so later writers may
// add lines of their own within version 1; a new version number means the
// stroke lines changed and is refused.
class InkFile
{
public:
    struct Contents
    {
        QList<InkStroke> strokes;
        // Why the file could not be read; empty when it was.
        QString error;

        bool ok() const { return error.isEmpty(); }
    };

    static constexpr int Version = 1;

    // The ink file's name for a slide name.
    static QString fileName(const QString &slideName);
    // True when the file name is that of an ink file.
    static bool isInkName(const QString &fileName);
    // The slide an ink file belongs to (the name without ".ink").
    static QString slideOf(const QString &inkFileName);
    // The ink file beside the slide at slidePath: the one there, found
    // case-blind, or the name a new one gets.
    static QString pathFor(const QString &slidePath);

    static QByteArray encode(const QList<InkStroke> &strokes);
    // One stroke as its line gives it after the word "stroke": colour,
    // width, time and points, for others that keep strokes in their files.
    static QByteArray strokeText(const InkStroke &stroke);
    // The stroke of such a text; none when it is not one.
    static std::optional<InkStroke> strokeFrom(QByteArrayView text);
    static Contents decode(QByteArrayView bytes);

    // The strokes of the ink file at path. A missing file is a slide
    // without a drawing: no strokes and no error.
    static Contents read(const QString &path);
    // Writes the strokes at path through a save file, so the old file stays
    // whole when writing fails; no strokes remove the file. False (with the
    // reason in error) when the file could not be written or removed.
    static bool write(const QString &path, const QList<InkStroke> &strokes, QString *error = nullptr);
};
