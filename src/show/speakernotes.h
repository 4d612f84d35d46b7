#pragma once

#include <QByteArrayView>
#include <QString>

// A slide's speaker notes: a text file beside the slide named after it
// plus ".notes" (heart.jpg.notes), found case-blind as attachments are.
// Notes are written as UTF-8 with LF line ends; they are read tolerating
// CR LF, LF or CR line ends and a UTF-8 byte order mark, and a file that
// is not valid UTF-8 is read in the Western Windows code page as the show
// list is.
class SpeakerNotes
{
public:
    // The notes file's name for a slide name.
    static QString fileName(const QString &slideName);
    // True when the file name is that of a notes file.
    static bool isNotesName(const QString &fileName);
    // The slide a notes file belongs to (the name without ".notes").
    static QString slideOf(const QString &notesFileName);

    // The file's text with every line end made LF.
    static QString decode(QByteArrayView bytes);

    // The notes of the slide in the show folder (which ends with a
    // separator); empty when it has none or they cannot be read.
    static QString read(const QString &showDir, const QString &slideName);
    // Writes the notes beside the slide, over the file found case-blind
    // when there is one. Empty notes with no file write nothing. False
    // when the file could not be written; the old one is then kept whole.
    static bool write(const QString &showDir, const QString &slideName, const QString &text);
};
