#include "platform/giodefaultprogram.h"

// GLib's headers use "signals" as a name, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <memory>

namespace {

struct GObjectRelease
{
    void operator()(gpointer object) const { g_object_unref(object); }
};

struct GErrorRelease
{
    void operator()(GError *error) const { g_error_free(error); }
};

} // namespace

DefaultHandler::Outcome GioDefaultProgram::open(const QByteArray &contentType, const QByteArray &address)
{
    const std::unique_ptr<GAppInfo, GObjectRelease> program(
        g_app_info_get_default_for_type(contentType.constData(), FALSE));
    if (!program)
        return DefaultHandler::Outcome::NoneFound;

    QByteArray uri = address;
    GList addresses = {uri.data(), nullptr, nullptr};
    GError *failure = nullptr;
    const bool started = g_app_info_launch_uris(program.get(), &addresses, nullptr, &failure);
    const std::unique_ptr<GError, GErrorRelease> release(failure);
    return started ? DefaultHandler::Outcome::Started : DefaultHandler::Outcome::CouldNotStart;
}

// What the programs look up when they load the library: the content type
// and the address as UTF-8.
extern "C" Q_DECL_EXPORT int voskhornOpenWithDefault(const char *contentType, const char *address)
{
    return int(GioDefaultProgram::open(contentType, address));
}
