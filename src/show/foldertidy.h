#pragma once

#include <QString>
#include <QStringList>

// Moves the files of a show folder that the show no longer uses into its
// subfolder "Back". A file stays when its name, compared without regard to
// case, is "show.shw", "show.bak", the open show list file's own name or a
// line of the show list, when it ends in ".1" to ".4" (an attachment), or
// when it is the speaker notes, the kept drawing or the own transition of a
// slide of the list (NAME.notes, NAME.ink, NAME.transition).
// Hidden files, subfolders and links are never moved, and nothing is moved
// out of an automatic show's folder.
class FolderTidy
{
public:
    struct Result
    {
        QStringList moved;
        // Files that could not be moved; each is still in the show folder.
        QStringList failed;
        // Set when the tidy could not run at all.
        QString error;
    };

    static bool isKept(const QString &fileName, const QStringList &listLines,
                       const QString &showListFileName);

    // showDir ends with a separator; showFilePath is the open show list file.
    // The names alsoKept stay as the list's lines do (an editor's list that
    // is not saved yet).
    static Result tidy(const QString &showDir, const QString &showFilePath, const QStringList &alsoKept = {});

    static QString backFolderName();

private:
    static bool moveIntoBack(const QString &source, const QString &backDir);
    static bool copyVerified(const QString &source, const QString &target);
};
