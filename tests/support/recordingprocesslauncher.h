#pragma once

#include "platform/processlauncher.h"

#include <QList>

// Records the programs a window asks to start instead of starting them.
class RecordingProcessLauncher : public ProcessLauncher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString &program, const QStringList &arguments) override;

    // What the next start reports back.
    bool succeeds = true;
    QList<Started> started;
};
