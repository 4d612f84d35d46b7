#include "support/recordingprocesslauncher.h"

bool RecordingProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    started.append({program, arguments});
    return succeeds;
}
