#pragma once

#include <QString>

// What the lecturer sees of a slide copy that takes more than a moment: a
// progress window that may cancel it. Tests put a scripted one in its place.
class CopyProgress
{
public:
    virtual ~CopyProgress() = default;

    // A copy of the file begins; nothing shows until it has run a while.
    virtual void begin(const QString &fileName) = 0;
    virtual void update(qint64 done, qint64 total) = 0;
    // The lecturer asked to stop the copying.
    virtual bool wasCancelled() const = 0;
    virtual void end() = 0;
    // Something the lecturer asked for waits until the copies are done:
    // the progress shows at once, so the wait is seen and can be cancelled.
    virtual void showNow() = 0;
};
