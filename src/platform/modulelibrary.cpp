#include "platform/modulelibrary.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

ModuleLibrary::Entry ModuleLibrary::entry(const QString &pathFromProgram, const char *entryName, QString &problem)
{
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + pathFromProgram);
    if (!library.load()) {
        problem = library.errorString();
        return nullptr;
    }
    const Entry found = library.resolve(entryName);
    if (!found)
        problem = library.errorString();
    return found;
}

void ModuleLibrary::reportMissing(const QString &what, const QString &problem)
{
    std::fprintf(stderr, "%s: %s could not be loaded (%s)\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(what), qPrintable(problem));
}
