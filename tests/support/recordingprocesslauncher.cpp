/*
 * Records each start request in the public started list and keeps a second list of the processes
 * handed out, one entry per start, so one index serves both lists. A test calls finish() to make a
 * running process emit finished; end(), called by whoever holds the process, only marks its entry
 * ended.
 */
#include "support/recordingprocesslauncher.h"

class RecordingProcessLauncher::Process : public StartedProcess
{
public:
    Process(RecordingProcessLauncher &launcher, int index)
        : m_launcher(launcher)
        , m_index(index)
    {
    }

    void end() override { m_launcher.started[m_index].ended = true; }
    void finishByItself() { emit finished(); }

private:
    RecordingProcessLauncher &m_launcher;
    int m_index;
};

bool RecordingProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    started.append({program, arguments});
    // A null entry keeps the two lists aligned; a detached start can never be finished.
    m_processes.append(nullptr);
    return succeeds;
}

std::unique_ptr<StartedProcess> RecordingProcessLauncher::start(const QString &program,
                                                                const QStringList &arguments)
{
    started.append({program, arguments});
    if (!succeeds) {
        m_processes.append(nullptr);
        return nullptr;
    }
    auto process = std::make_unique<Process>(*this, int(started.size()) - 1);
    m_processes.append(process.get());
    return process;
}

bool RecordingProcessLauncher::finish(int index)
{
    // A process its holder has destroyed reads as null through its QPointer, so it is refused like
    // a failed start.
    if (index < 0 || index >= m_processes.size() || !m_processes[index]
        || started[index].ended)
        return false;
    m_processes[index]->finishByItself();
    return true;
}
