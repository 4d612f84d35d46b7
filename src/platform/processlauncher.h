#pragma once

#include <QString>
#include <QStringList>

// Starts outside programs (paint program, effects editor, song player,
// browser). Each argument is passed whole; nothing goes through a shell.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // True when the program was started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};
