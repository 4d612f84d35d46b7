/*
 * Loads the encoding library beside the executable at the first call and hands out the
 * VideoEncoding its entry point returns.
 */
#include "videoexport/videoencoding.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using EncodingEntry = VideoEncoding *(*)();
constexpr char EntryName[] = "voskhornVideoEncoding";

struct Loaded
{
    VideoEncoding *encoding = nullptr;
    QString problem;
};

Loaded load()
{
    QLibrary library(QCoreApplication::applicationDirPath()
                     + QStringLiteral("/" VOSKHORN_VIDEO_ENCODING_FROM_EXECUTABLE));
    // The QLibrary object going out of scope does not unload the library, so the encoding it
    // returned stays usable.
    if (library.load()) {
        if (const auto entry = reinterpret_cast<EncodingEntry>(library.resolve(EntryName)))
            return {entry(), QString()};
    }
    return {nullptr, QStringLiteral("The video encoders could not be loaded (%1).").arg(library.errorString())};
}

} // namespace

VideoEncoding *VideoEncoding::instance(QString *problem)
{
    // A function-local static is made once, even when threads call together; a failed load is kept
    // too, so later calls give the same problem without trying again.
    static const Loaded loaded = load();
    if (problem)
        *problem = loaded.problem;
    return loaded.encoding;
}
