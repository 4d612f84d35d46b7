#pragma once

#include "platform/defaulthandler.h"

// Asks the desktop's own library (GIO) for the default program of a content
// type and lets it start that program: it reads the desktop's default
// settings and desktop entries, fills in the Exec line's field codes and
// quoting, and honours Terminal and D-Bus activation. GIO and the libraries
// it brings along are loaded at the first open, in a library of their own,
// so that a start which opens nothing loads none of them; without that
// library nothing can be started (said once on the standard error).
class GioDefaultHandler : public DefaultHandler
{
public:
    explicit GioDefaultHandler(const QString &contentType);

    Outcome open(const QString &address) override;

private:
    QString m_contentType;
};
