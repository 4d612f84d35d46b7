/*
 * Reads and writes the program's preferences in one INI file through a single QSettings. Each
 * getter supplies its own default when the key is absent, and each setter goes through store,
 * which writes the file at once.
 */
#include "platform/programpreferences.h"

#include "platform/configfolder.h"

namespace {

// In INI form, the part before the slash becomes the section: "display/fillScreen" is written as
// fillScreen under [display].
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

// INI format keeps the file a plain text file wherever the program runs, rather than in a platform
// registry.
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
    store(FillScreenKey, fill);
}

QString ProgramPreferences::slideScreen() const
{
    // An absent key gives an empty string, which callers read as no screen chosen yet.
    return m_settings.value(SlideScreenKey).toString();
}

void ProgramPreferences::setSlideScreen(const QString &name)
{
    store(SlideScreenKey, name);
}

bool ProgramPreferences::presenterView() const
{
    // This is the only preference that is on by default, so a missing key means the presenter view
    // is shown.
    return m_settings.value(PresenterViewKey, true).toBool();
}

void ProgramPreferences::setPresenterView(bool shown)
{
    store(PresenterViewKey, shown);
}

bool ProgramPreferences::recordVoice() const
{
    return m_settings.value(RecordVoiceKey, false).toBool();
}

void ProgramPreferences::setRecordVoice(bool record)
{
    store(RecordVoiceKey, record);
}

QByteArray ProgramPreferences::voiceInput() const
{
    // An absent key gives an empty QByteArray, which stands for the system's default input.
    return m_settings.value(VoiceInputKey).toByteArray();
}

void ProgramPreferences::setVoiceInput(const QByteArray &id)
{
    store(VoiceInputKey, id);
}

bool ProgramPreferences::presentInWindow() const
{
    return m_settings.value(PresentInWindowKey, false).toBool();
}

void ProgramPreferences::setPresentInWindow(bool inWindow)
{
    store(PresentInWindowKey, inWindow);
}

// Each preference goes to the file as soon as it is chosen.
void ProgramPreferences::store(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    // Writing at once matters because the program may end through endProcess's _exit. That call
    // runs no destructor, so QSettings never gets the chance to write changes still held in
    // memory.
    m_settings.sync();
}
