#include "platform/giodefaulthandler.h"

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

GioDefaultHandler::GioDefaultHandler(const QString &contentType)
    : m_contentType(contentType)
{
}

DefaultHandler::Outcome GioDefaultHandler::open(const QString &address)
{
    const std::unique_ptr<GAppInfo, GObjectRelease> program(
        g_app_info_get_default_for_type(m_contentType.toUtf8().constData(), FALSE));
    if (!program)
        return Outcome::NoneFound;

    QByteArray uri = address.toUtf8();
    GList addresses = {uri.data(), nullptr, nullptr};
    GError *failure = nullptr;
    const bool started = g_app_info_launch_uris(program.get(), &addresses, nullptr, &failure);
    const std::unique_ptr<GError, GErrorRelease> release(failure);
    return started ? Outcome::Started : Outcome::CouldNotStart;
}
