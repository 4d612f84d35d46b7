#pragma once

#include "platform/htmlhandlerlookup.h"

// Finds the browser through the freedesktop.org default-application
// settings (xdg-mime) and the Exec line of its desktop entry.
class XdgHtmlHandlerLookup : public HtmlHandlerLookup
{
public:
    std::optional<Command> commandFor(const QString &address) override;

    // The command of a desktop entry's Exec value with the address put in
    // place of its field codes; no value when the line names no program.
    static std::optional<Command> commandFromExec(const QString &exec, const QString &address);

private:
    static QString defaultDesktopEntry();
    static QString execLineOf(const QString &desktopEntry);
};
