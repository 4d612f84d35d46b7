#pragma once

#include "platform/processlauncher.h"
#include "platform/startedprocess.h"

#include <QList>
#include <QPointer>

// Records the programs a window asks to start instead of starting them.
// Programs started with start() stay "running" until the test finishes
// them or their starter ends them.
class RecordingProcessLauncher : public ProcessLauncher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
        // Set when the starter ended the program.
        bool ended = false;
    };

    bool startDetached(const QString &program, const QStringList &arguments) override;
    std::unique_ptr<StartedProcess> start(const QString &program, const QStringList &arguments) override;

    // Lets the program of start number `index` end by itself; false when it
    // is no longer running.
    bool finish(int index);

    // What the next start reports back.
    bool succeeds = true;
    QList<Started> started;

private:
    class Process;
    QList<QPointer<Process>> m_processes;
};
