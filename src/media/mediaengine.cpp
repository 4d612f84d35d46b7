/*
 * Loads the media engine library once, on the first instance() call, and keeps the engine it hands
 * out for the program's life. When neither library nor entry can be had, the problem is reported
 * and an engine failing with that reason is used.
 */
#include "media/mediaengine.h"

#include "media/missingmediaengine.h"
#include "platform/modulelibrary.h"

namespace {

// The engine library exports this one function, which hands out its engine.
using EngineEntry = MediaEngine *(*)();
constexpr char EntryName[] = "voskhornMediaEngine";

MediaEngine &load()
{
    QString problem;
    if (const auto entry = reinterpret_cast<EngineEntry>(
            ModuleLibrary::entry(QStringLiteral(VOSKHORN_MEDIA_ENGINE_FROM_EXECUTABLE), EntryName, problem)))
        return *entry();
    ModuleLibrary::reportMissing(QStringLiteral("the media engine"), problem);
    // Static, so the reference that instance() keeps stays valid.
    static MissingMediaEngine missing(QStringLiteral("the media engine could not be loaded (%1)").arg(problem));
    return missing;
}

} // namespace

MediaEngine &MediaEngine::instance()
{
    static MediaEngine &engine = load();
    return engine;
}
