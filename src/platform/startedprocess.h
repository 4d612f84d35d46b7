#pragma once

#include <QObject>

// A program started by the ProcessLauncher that its starter keeps an eye on:
// it tells when the program has ended, and can end it.
class StartedProcess : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Ends the program. finished() is not raised for an end asked for here.
    virtual void end() = 0;

signals:
    // The program has ended by itself (whatever its exit status).
    void finished();
};
