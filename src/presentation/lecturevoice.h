#pragma once

#include "media/voicerecorder.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class DialogService;
class LectureRecorder;
class MediaEngine;
class Presentation;
class QScreen;
class VoiceMark;

// Records the lecturer's voice for the length of a lecture: from its
// beginning into a file beside the lecture's record (its name with
// ".opus"), paused and resumed by the presentation's key, until the lecture
// ends. A recording that cannot start or fails is told once, and the
// lecture goes on without it.
class LectureVoice : public QObject
{
    Q_OBJECT

public:
    // From the input (an empty id: the system's default), through the
    // engine (none: the program's own).
    LectureVoice(Presentation &presentation, LectureRecorder &recorder, DialogService &dialogs,
                 const QByteArray &inputId, MediaEngine *engine = nullptr, QObject *parent = nullptr);
    ~LectureVoice() override;

    // The recording's file for a lecture record's.
    static QString recordingPathFor(const QString &recordPath);

    VoiceRecorder &recorder() { return m_voice; }
    // The mark of the recording in the top right corner of the screen; none:
    // the mark is not shown there (a presenter view shows it instead).
    void showMarkOn(QScreen *screen);
    VoiceMark *slideScreenMark() const { return m_mark.get(); }

private:
    void lectureBegun();
    void tell(const QString &problem);
    void placeMark();

    LectureRecorder &m_lecture;
    DialogService &m_dialogs;
    QByteArray m_inputId;
    VoiceRecorder m_voice;
    std::unique_ptr<VoiceMark> m_mark;
    QScreen *m_markScreen = nullptr;
};
