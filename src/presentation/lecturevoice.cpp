#include "presentation/lecturevoice.h"

#include "platform/dialogservice.h"
#include "presentation/lecturerecorder.h"
#include "presentation/presentation.h"
#include "records/recordfiles.h"
#include "widgets/voicemark.h"

#include <QScreen>

namespace {
constexpr int Margin = 16;
}

LectureVoice::LectureVoice(Presentation &presentation, LectureRecorder &recorder, DialogService &dialogs,
                           const QByteArray &inputId, MediaEngine *engine, QObject *parent)
    : QObject(parent)
    , m_lecture(recorder)
    , m_dialogs(dialogs)
    , m_inputId(inputId)
    , m_voice(engine)
{
    connect(&recorder, &LectureRecorder::begun, this, &LectureVoice::lectureBegun);
    connect(&recorder, &LectureRecorder::ended, &m_voice, &VoiceRecorder::stop);
    connect(&presentation, &Presentation::voicePauseRequested, &m_voice, &VoiceRecorder::togglePause);
    connect(&m_voice, &VoiceRecorder::failed, this, &LectureVoice::tell);
}

LectureVoice::~LectureVoice() = default;

QString LectureVoice::recordingPathFor(const QString &recordPath)
{
    return RecordFiles::voiceOf(recordPath);
}

// Without a record (it could not be written, and the lecturer was told so)
// the recording has no place beside it and is not made.
void LectureVoice::lectureBegun()
{
    const QString record = m_lecture.recordPath();
    if (record.isEmpty())
        return;
    m_voice.start(recordingPathFor(record), m_inputId);
    placeMark();
}

void LectureVoice::showMarkOn(QScreen *screen)
{
    m_markScreen = screen;
    placeMark();
}

void LectureVoice::placeMark()
{
    if (!m_markScreen || !m_voice.isRecording()) {
        m_mark.reset();
        return;
    }
    if (!m_mark) {
        m_mark = std::make_unique<VoiceMark>();
        m_mark->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                               | Qt::WindowDoesNotAcceptFocus);
        m_mark->setAttribute(Qt::WA_ShowWithoutActivating);
        m_mark->setPaused(m_voice.isPaused());
        connect(&m_voice, &VoiceRecorder::levelChanged, m_mark.get(), &VoiceMark::setLevel);
        connect(&m_voice, &VoiceRecorder::pausedChanged, m_mark.get(), &VoiceMark::setPaused);
        connect(&m_voice, &VoiceRecorder::stopped, m_mark.get(), &QWidget::hide);
    }
    m_mark->resize(m_mark->sizeHint());
    m_mark->setScreen(m_markScreen);
    const QRect area = m_markScreen->geometry();
    m_mark->move(area.right() - m_mark->width() - Margin, area.top() + Margin);
    m_mark->show();
    m_mark->raise();
}

// Told after the slide change under way is complete, with no window of the
// lecture for a parent: the lecture may end, and this object with it,
// while the message waits for its OK.
void LectureVoice::tell(const QString &problem)
{
    const QString text = QStringLiteral("%1\nThe lecture goes on without recording your voice.").arg(problem);
    DialogService &dialogs = m_dialogs;
    QMetaObject::invokeMethod(
        this,
        [&dialogs, text] { dialogs.message(nullptr, text, QStringLiteral("Voice Recording"), DialogService::Icon::Warning); },
        Qt::QueuedConnection);
}
