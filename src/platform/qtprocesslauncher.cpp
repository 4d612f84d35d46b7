/*
 * Rejects an empty program name before Qt sees it. It then starts the program detached, or hands
 * back a QtStartedProcess only once the program has actually started.
 */
#include "platform/qtprocesslauncher.h"

#include "platform/qtstartedprocess.h"

#include <QProcess>

bool QtProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

std::unique_ptr<StartedProcess> QtProcessLauncher::start(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return nullptr;
    auto process = std::make_unique<QtStartedProcess>();
    // A failed start drops the process here; its destructor calls end, which returns at once
    // because nothing is running.
    if (!process->start(program, arguments))
        return nullptr;
    return process;
}
