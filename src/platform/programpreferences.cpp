#include "platform/programpreferences.h"

#include "platform/configfolder.h"

namespace {

const QString FillScreenKey = QStringLiteral("display/fillScreen");
const QString SlideScreenKey = QStringLiteral("display/slideScreen");
const QString PresenterViewKey = QStringLiteral("display/presenterView");
const QString RecordVoiceKey = QStringLiteral("voice/record");
const QString VoiceInputKey = QStringLiteral("voice/input");
const QString PresentInWindowKey = QStringLiteral("display/presentInWindow");

} // namespace

QString ProgramPreferences::standardFile()
{
    return ConfigFolder::path() + QStringLiteral("Voskhorn.conf");
}

ProgramPreferences::ProgramPreferences(const QString &file)
    : m_settings(file, QSettings::IniFormat)
{
}

bool ProgramPreferences::fillScreen() const
{
    return m_settings.value(FillScreenKey, false).toBool();
}

void ProgramPreferences::setFillScreen(bool fill)
{
    m_settings.setValue(FillScreenKey, fill);
    m_settings.sync();
}

QString ProgramPreferences::slideScreen() const
{
    return m_settings.value(SlideScreenKey).toString();
}

void ProgramPreferences::setSlideScreen(const QString &name)
{
    m_settings.setValue(SlideScreenKey, name);
    m_settings.sync();
}

bool ProgramPreferences::presenterView() const
{
    return m_settings.value(PresenterViewKey, true).toBool();
}

void ProgramPreferences::setPresenterView(bool shown)
{
    m_settings.setValue(PresenterViewKey, shown);
    m_settings.sync();
}

bool ProgramPreferences::recordVoice() const
{
    return m_settings.value(RecordVoiceKey, false).toBool();
}

void ProgramPreferences::setRecordVoice(bool record)
{
    m_settings.setValue(RecordVoiceKey, record);
    m_settings.sync();
}

QByteArray ProgramPreferences::voiceInput() const
{
    return m_settings.value(VoiceInputKey).toByteArray();
}

void ProgramPreferences::setVoiceInput(const QByteArray &id)
{
    m_settings.setValue(VoiceInputKey, id);
    m_settings.sync();
}

bool ProgramPreferences::presentInWindow() const
{
    return m_settings.value(PresentInWindowKey, false).toBool();
}

void ProgramPreferences::setPresentInWindow(bool inWindow)
{
    m_settings.setValue(PresentInWindowKey, inWindow);
    m_settings.sync();
}
