#pragma once

#include <QString>
#include <QStringList>

// The show list file: one slide name per line in presentation order, 8-bit
// text (read as DecodeListLine reads it, written as UTF-8), every line ended
// by CR LF. A reader ends a line at a CR (a following LF belongs to the line
// end) or at an LF alone.

// Every line of the file, unchanged, blank lines included. A missing or
// unreadable file gives an empty list and sets *ok to false.
QStringList ReadShowList(const QString &path, bool *ok = nullptr);

// True when the first line of the file is exactly "AutoShow".
bool IsAutoShowList(const QString &path);

struct ShowListSaveResult
{
    bool saved = false;
    // A sentence for the user when the list could not be saved.
    QString error;
};

// Saves the names to the show list file, keeping the previous list as
// "show.bak" in the show folder. The new list and the copy of the old one
// are written in full beside them first, and each takes its name in one
// step: a failed or interrupted save leaves the old list where it was, and
// neither name ever holds part of a list or goes missing.
ShowListSaveResult WriteShowList(const QString &showDir, const QString &showFilePath,
                                 const QStringList &names);

// Attachment n (1 to 4) of a slide: the slide name, ".", n.
QString AttachmentName(const QString &slideName, int n);

// The encoded bytes of a list as they stand on disk.
QByteArray EncodeShowList(const QStringList &names);
