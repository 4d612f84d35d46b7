#include "media/mediaengine.h"

#include "media/missingmediaengine.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>

namespace {

// The engine library exports this one function, which hands out its engine.
using EngineEntry = MediaEngine *(*)();
constexpr char EntryName[] = "voskhornMediaEngine";

// Beside the programs as they are installed, and at the same place relative
// to them in the build tree.
QString libraryPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" VOSKHORN_MEDIA_ENGINE_FROM_EXECUTABLE);
}

MediaEngine &load()
{
    QLibrary library(libraryPath());
    if (library.load()) {
        if (const auto entry = reinterpret_cast<EngineEntry>(library.resolve(EntryName)))
            return *entry();
    }
    const QString problem =
        QStringLiteral("the media engine could not be loaded (%1)").arg(library.errorString());
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(problem));
    static MissingMediaEngine missing(problem);
    return missing;
}

} // namespace

MediaEngine &MediaEngine::instance()
{
    static MediaEngine &engine = load();
    return engine;
}
