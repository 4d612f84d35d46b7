#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// A sound input that hears a steady 440 Hz tone: PulseAudio's sine source,
// loaded into the test run's sound server for as long as this lives.
class VoiceTestInput
{
public:
    static constexpr char Id[] = "voskhorn_test_voice";

    VoiceTestInput()
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-sine-source"),
                                              QStringLiteral("source_name=") + QLatin1String(Id),
                                              QStringLiteral("rate=48000"), QStringLiteral("frequency=440")});
        if (pactl.waitForFinished() && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0)
            m_module = QString::fromLatin1(pactl.readAllStandardOutput().trimmed());
    }
    ~VoiceTestInput()
    {
        if (!m_module.isEmpty())
            QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("unload-module"), m_module});
    }
    VoiceTestInput(const VoiceTestInput &) = delete;
    VoiceTestInput &operator=(const VoiceTestInput &) = delete;

    // False without a sound server to load it into.
    bool isLoaded() const { return !m_module.isEmpty(); }

private:
    QString m_module;
};
