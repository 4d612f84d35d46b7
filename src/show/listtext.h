#pragma once

#include <QByteArrayView>
#include <QString>

// One line of a show's 8-bit text files (the show list, a text slide, the
// first line of the settings file). Lines are read as UTF-8, the encoding of
// file names here. A line that is not valid UTF-8 was written in the Western
// Windows code page that shows made elsewhere use: it is read in that code
// page instead, so its names still find their files and a save writes them
// back whole rather than with replacement characters in place of letters.
QString DecodeListLine(QByteArrayView bytes);
