#include "platform/modulelibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace {

// The program's own folder; asked of the system where the program has no
// application object (the fuzzing programs drive the readers without one).
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

ModuleLibrary::Entry ModuleLibrary::entry(const QString &pathFromProgram, const char *entryName, QString &problem)
{
    QLibrary library(programFolder() + QLatin1Char('/') + pathFromProgram);
    if (!library.load()) {
        problem = library.errorString();
        return nullptr;
    }
    const Entry found = library.resolve(entryName);
    // Qt leaves no reason of its own when only the function is missing.
    if (!found)
        problem = QStringLiteral("%1 has no %2").arg(library.fileName(), QLatin1String(entryName));
    return found;
}

void ModuleLibrary::reportMissing(const QString &what, const QString &problem)
{
    std::fprintf(stderr, "%s: %s could not be loaded (%s)\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(what), qPrintable(problem));
}
