#pragma once

#include "platform/defaulthandler.h"

// The desktop's default program for a kind of content, found and started
// by the desktop's own library (GIO). Built into the library of its own that
// GioDefaultHandler loads at its first use.
class GioDefaultProgram
{
public:
    static DefaultHandler::Outcome open(const QByteArray &contentType, const QByteArray &address);
};
