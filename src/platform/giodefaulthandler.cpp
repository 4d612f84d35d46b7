#include "platform/giodefaulthandler.h"

#include "platform/modulelibrary.h"

namespace {

// The library of the desktop's default programs exports this one function:
// it finds the default program for a content type and starts it with an
// address (both UTF-8), and answers with an Outcome.
using OpenEntry = int (*)(const char *contentType, const char *address);
constexpr char EntryName[] = "voskhornOpenWithDefault";

OpenEntry loadEntry()
{
    QString problem;
    const auto entry = reinterpret_cast<OpenEntry>(
        ModuleLibrary::entry(QStringLiteral(VOSKHORN_DEFAULT_PROGRAMS_FROM_EXECUTABLE), EntryName, problem));
    if (!entry)
        ModuleLibrary::reportMissing(QStringLiteral("the desktop's default programs"), problem);
    return entry;
}

} // namespace

GioDefaultHandler::GioDefaultHandler(const QString &contentType)
    : m_contentType(contentType)
{
}

DefaultHandler::Outcome GioDefaultHandler::open(const QString &address)
{
    static const OpenEntry entry = loadEntry();
    if (!entry)
        return Outcome::CouldNotStart;
    return Outcome(entry(m_contentType.toUtf8().constData(), address.toUtf8().constData()));
}
