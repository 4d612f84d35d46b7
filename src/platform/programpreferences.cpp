#include "platform/programpreferences.h"

#include "platform/configfolder.h"

namespace {

const QString FillScreenKey = QStringLiteral("display/fillScreen");
const QString SlideScreenKey = QStringLiteral("display/slideScreen");
const QString PresenterViewKey = QStringLiteral("display/presenterView");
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

bool ProgramPreferences::presentInWindow() const
{
    return m_settings.value(PresentInWindowKey, false).toBool();
}

void ProgramPreferences::setPresentInWindow(bool inWindow)
{
    m_settings.setValue(PresentInWindowKey, inWindow);
    m_settings.sync();
}
