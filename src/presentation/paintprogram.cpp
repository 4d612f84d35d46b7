/*
 * Looks for kolourpaint, pinta, mtpaint and gimp on the search path, in that order, and returns
 * the first one found.
 */
#include "presentation/paintprogram.h"

#include <QStandardPaths>

QString PaintProgram::find()
{
    for (const char *name : {"kolourpaint", "pinta", "mtpaint", "gimp"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}
