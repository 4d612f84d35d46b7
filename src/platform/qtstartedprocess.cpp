#include "platform/qtstartedprocess.h"

namespace {
// Starting is a fork and an exec; a program not there fails at once.
constexpr int StartWaitMs = 5000;
// Time a program gets to end when asked before it is killed.
constexpr int EndWaitMs = 2000;
} // namespace

QtStartedProcess::QtStartedProcess()
{
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    connect(&m_process, &QProcess::finished, this, &StartedProcess::finished);
}

QtStartedProcess::~QtStartedProcess()
{
    end();
}

bool QtStartedProcess::start(const QString &program, const QStringList &arguments)
{
    m_process.start(program, arguments);
    return m_process.waitForStarted(StartWaitMs);
}

void QtStartedProcess::end()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    disconnect(&m_process, &QProcess::finished, this, &StartedProcess::finished);
    m_process.terminate();
    if (!m_process.waitForFinished(EndWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(EndWaitMs);
    }
}
