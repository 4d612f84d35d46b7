#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Asks the desktop which program opens HTML pages.
class HtmlHandlerLookup
{
public:
    struct Command
    {
        QString program;
        QStringList arguments;
    };

    virtual ~HtmlHandlerLookup() = default;
    // The command that opens the address in the desktop's browser, or no
    // value when the desktop names no usable program for HTML files.
    virtual std::optional<Command> commandFor(const QString &address) = 0;
};
