#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class StartedProcess;

// Starts outside programs (paint program, effects editor, song player,
// browser). Each argument is passed whole; nothing goes through a shell.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // True when the program was started. Nobody waits for it.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Starts the program as a child whose end the caller hears of; null when
    // it could not be started. Dropping the handle ends the program.
    virtual std::unique_ptr<StartedProcess> start(const QString &program, const QStringList &arguments) = 0;
};
