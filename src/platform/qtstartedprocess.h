#pragma once

#include "platform/startedprocess.h"

#include <QProcess>
#include <QStringList>

// A child process run through QProcess. Its output goes where the
// program's own goes, so nothing piles up unread.
class QtStartedProcess : public StartedProcess
{
    Q_OBJECT

public:
    QtStartedProcess();
    ~QtStartedProcess() override;

    // Starts the program and waits until it runs; false when it cannot.
    bool start(const QString &program, const QStringList &arguments);
    void end() override;

private:
    QProcess m_process;
};
