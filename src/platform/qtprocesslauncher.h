#pragma once

#include "platform/processlauncher.h"

// Starts programs as child processes with QProcess.
class QtProcessLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    std::unique_ptr<StartedProcess> start(const QString &program, const QStringList &arguments) override;
};
