/*
 * Loads the codec library once, on the first call of instance, and keeps its readers. When the
 * library or its entry point is missing, the problem is reported and instance returns nullptr from
 * then on.
 */
#include "pictures/picturecodecs.h"

#include "platform/modulelibrary.h"

namespace {

// The codec library exports this one function, which hands out its readers.
using CodecsEntry = PictureCodecs *(*)();
constexpr char EntryName[] = "voskhornPictureCodecs";

PictureCodecs *load()
{
    QString problem;
    if (const auto entry = reinterpret_cast<CodecsEntry>(
            ModuleLibrary::entry(QStringLiteral(VOSKHORN_PICTURE_CODECS_FROM_EXECUTABLE), EntryName, problem)))
        return entry();
    ModuleLibrary::reportMissing(QStringLiteral("the picture readers for TIFF and the less common kinds"), problem);
    return nullptr;
}

} // namespace

PictureCodecs *PictureCodecs::instance()
{
    static PictureCodecs *const codecs = load();
    return codecs;
}
