#pragma once

#include <QSettings>
#include <QString>

// The program's own preferences, kept across runs in a settings file of
// their own in the configuration folder; "vosk.ini" keeps only the home
// directory, in its fixed format.
class ProgramPreferences
{
public:
    // The settings file in the per-user configuration folder.
    static QString standardFile();

    explicit ProgramPreferences(const QString &file = standardFile());

    // Whether the slides take the largest size of their proportion that
    // fits the screen, rather than their designed size.
    bool fillScreen() const;
    void setFillScreen(bool fill);

    // The name of the screen the lecturer chose for the slides; "" until
    // one was chosen.
    QString slideScreen() const;
    void setSlideScreen(const QString &name);

    // Whether a presenter view opens on the lecturer's screen when two or
    // more are connected; on until turned off.
    bool presenterView() const;
    void setPresenterView(bool shown);

    // Whether slide shows record the lecturer's voice; off until chosen.
    bool recordVoice() const;
    void setRecordVoice(bool record);
    // The id of the sound input the voice is recorded from; empty (the
    // system's default) until one is chosen.
    QByteArray voiceInput() const;
    void setVoiceInput(const QByteArray &id);
    // Whether a lecture runs in ordinary windows (the slides in one, the
    // presenter view in another) rather than full screen; off until chosen.
    bool presentInWindow() const;
    void setPresentInWindow(bool inWindow);

private:
    void store(const QString &key, const QVariant &value);

    QSettings m_settings;
};
