#pragma once

#include <QString>

class DialogService;
class ProcessLauncher;
class QWidget;

// Hands the picture slide shown last to the paint program: the picture goes
// on the clipboard, the lecturer is told to paste it, and the paint program
// is started on a temporary copy of the picture's file, never on the show's
// own file.
class PaintExport
{
public:
    PaintExport(DialogService &dialogs, ProcessLauncher &launcher, const QString &paintProgram);

    // False, after telling the lecturer why, when there is no picture to
    // copy; a paint program that is missing or does not start is told but
    // leaves the picture copied.
    bool copy(const QString &slidePath, QWidget *dialogParent);

    // Starts the paint program on the picture's file, or empty when there
    // is no file; tells the lecturer when there is no paint program or it
    // does not start.
    void startPaintProgram(const QString &picturePath, QWidget *dialogParent);

private:
    static QString temporaryCopy(const QString &picturePath);

    DialogService &m_dialogs;
    ProcessLauncher &m_launcher;
    QString m_paintProgram;
};
