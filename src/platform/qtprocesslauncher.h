#pragma once

#include "platform/processlauncher.h"

// Starts programs as detached child processes with QProcess.
class QtProcessLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};
