#pragma once

#include <QString>

// The program the desktop names for a kind of content (the browser for
// HTML pages), started with an address.
class DefaultHandler
{
public:
    enum class Outcome
    {
        Started,
        NoneFound,
        CouldNotStart,
    };

    virtual ~DefaultHandler() = default;
    virtual Outcome open(const QString &address) = 0;
};
