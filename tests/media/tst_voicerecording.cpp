/*
 * Tests recording a voice from a test microphone into an Opus file. A recording cut by killing its
 * process must still decode, a failure must be signalled and leave no file, and a pause must
 * record silence. decodedVoice reads a finished file back through libavformat and libavcodec, and
 * peakBetween measures loudness over a stretch of seconds. lastSeconds reads the recorded time
 * from the recorder's levelChanged signals. The test microphone is made once in initTestCase, and
 * init runs before each test: it skips the test without a PulseAudio server, then waits for the
 * microphone to be listed.
 */
#include "media/mediaengine.h"
#include "media/voicerecorder.h"
#include "voicetestinput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int waitLimit = 30000;
constexpr int SampleRate = 48000;

// The sound of an Opus file as its player reads it: every packet libavformat
// finds, decoded to samples of the first channel. Empty when the file does
// not open or a packet does not decode.
std::vector<float> decodedVoice(const QString &path)
{
    std::vector<float> samples;
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return samples;
    const AVCodec *codec = nullptr;
    // A negative result means no audio stream. The decoder then stays null, sound is false, and
    // the result is empty.
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    AVCodecContext *decoder = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    bool sound = decoder && avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar) >= 0
        && avcodec_open2(decoder, codec, nullptr) >= 0;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    // Packets of other streams are not sent to the decoder but are still unreferenced, so none is
    // held over to the next read.
    while (sound && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream)
            sound = avcodec_send_packet(decoder, packet) >= 0;
        av_packet_unref(packet);
        // After each packet, every frame the decoder has ready is drained. A negative result means
        // it needs more input, so the next packet is read.
        while (sound && avcodec_receive_frame(decoder, frame) >= 0) {
            for (int i = 0; i < frame->nb_samples; ++i) {
                const AVSampleFormat kind = AVSampleFormat(frame->format);
                const uint8_t *channel = frame->data[0];
                // A planar frame keeps only the first channel in data[0], so the step is 1. An
                // interleaved frame alternates its channels, so stepping by the channel count
                // picks the first one: in stereo, sample i sits at index 2i.
                const int step = av_sample_fmt_is_planar(kind) ? 1 : frame->ch_layout.nb_channels;
                // 16-bit samples are scaled into -1..1 by dividing by 32768. Every other format is
                // read as float.
                samples.push_back(kind == AV_SAMPLE_FMT_S16 || kind == AV_SAMPLE_FMT_S16P
                                      ? reinterpret_cast<const qint16 *>(channel)[i * step] / 32768.0f
                                      : reinterpret_cast<const float *>(channel)[i * step]);
            }
        }
    }
    // A failed send or a decoder that never opened discards any partial samples, so callers see an
    // empty file lasting 0 s.
    if (!sound)
        samples.clear();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return samples;
}

// The loudest sample between the two times, in seconds.
float peakBetween(const std::vector<float> &samples, double from, double to)
{
    // Both ends are clamped to the sample count. A range past the end is therefore empty and gives
    // a peak of 0 rather than reading outside the vector.
    const auto first = samples.begin() + std::min<qsizetype>(qsizetype(samples.size()), qsizetype(from * SampleRate));
    const auto last = samples.begin() + std::min<qsizetype>(qsizetype(samples.size()), qsizetype(to * SampleRate));
    float peak = 0.0f;
    for (auto sample = first; sample < last; ++sample)
        peak = std::max(peak, std::abs(*sample));
    return peak;
}

// The second argument of the last levelChanged signal is the recorded time in seconds, or 0 before
// any signal has come.
double lastSeconds(const QSignalSpy &levels)
{
    return levels.isEmpty() ? 0.0 : levels.last().at(1).toDouble();
}
} // namespace

class TestVoiceRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void crashCutRecordingPlays();
    void failuresAreToldAndLeaveNoFile_data();
    void failuresAreToldAndLeaveNoFile();
    void pauseRecordsSilenceAndResumeTheVoice();

private:
    std::unique_ptr<VoiceTestInput> m_input;
};

void TestVoiceRecording::initTestCase()
{
    m_input = std::make_unique<VoiceTestInput>();
}

void TestVoiceRecording::init()
{
    if (!m_input->isLoaded())
        QSKIP("no PulseAudio server to give a test microphone");
    // The new input reaches the sound system's list of inputs a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::ranges::any_of(MediaEngine::instance().voiceInputs(),
                            [](const VoiceInput &input) { return input.id == VoiceTestInput::Id; }),
        waitLimit);
}

// A recording killed in its middle keeps all but its last second, in a file
// a player reads to its cut.
void TestVoiceRecording::crashCutRecordingPlays()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lecture.opus"));
    QProcess child;
    // The child records from the test input to the path and writes a line "recorded <seconds>" as
    // it goes.
    child.start(QStringLiteral(VOICE_RECORDING_CHILD), {path, QLatin1String(VoiceTestInput::Id)});
    QVERIFY(child.waitForStarted());
    double recorded = 0.0;
    const QRegularExpression told(QStringLiteral("^recorded ([0-9.]+)$"));
    // Any line on standard output that is not such a report fails the test at once. No output
    // within waitLimit fails it with the child's standard error shown.
    while (recorded < 3.0) {
        QVERIFY2(child.waitForReadyRead(waitLimit), qPrintable(child.readAllStandardError()));
        while (child.canReadLine()) {
            const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
            const QRegularExpressionMatch match = told.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            recorded = match.captured(1).toDouble();
        }
    }
    // Killed rather than stopped, the recorder gets no chance to finish the file.
    child.kill();
    QVERIFY(child.waitForFinished());

    const std::vector<float> voice = decodedVoice(path);
    const double played = double(voice.size()) / SampleRate;
    // For example, a cut at 3.2 s recorded must decode to between 2.2 s and 4.2 s.
    QVERIFY2(played >= recorded - 1.0, qPrintable(QStringLiteral("%1 s of %2 s").arg(played).arg(recorded)));
    QVERIFY(played <= recorded + 1.0);
    QVERIFY(peakBetween(voice, 0.5, played - 0.1) > 0.1);
}

void TestVoiceRecording::failuresAreToldAndLeaveNoFile_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("told");

    QTest::newRow("microphone not connected") << QByteArray("no-such-microphone") << "lecture.opus"
                                              << "not connected";
    QTest::newRow("folder missing") << QByteArray(VoiceTestInput::Id) << "missing/lecture.opus"
                                    << "cannot be written";
}

void TestVoiceRecording::failuresAreToldAndLeaveNoFile()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, fileName);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    VoiceRecorder recorder;
    QSignalSpy failed(&recorder, &VoiceRecorder::failed);
    recorder.start(path, input);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, waitLimit);
    QVERIFY2(failed.first().first().toString().contains(told), qPrintable(failed.first().first().toString()));
    QVERIFY(!recorder.isRecording());
    // Neither failure may leave a file behind, not even an empty one.
    QVERIFY(!QFile::exists(path));
}

// Paused, the file goes on with silence, so that it keeps the lecture's
// times; resumed, it hears the voice again.
void TestVoiceRecording::pauseRecordsSilenceAndResumeTheVoice()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lecture.opus"));
    VoiceRecorder recorder;
    QSignalSpy levels(&recorder, &VoiceRecorder::levelChanged);
    QSignalSpy failed(&recorder, &VoiceRecorder::failed);
    recorder.start(path, VoiceTestInput::Id);
    QTRY_VERIFY_WITH_TIMEOUT(lastSeconds(levels) >= 1.5, waitLimit);
    // A level above 0.1 shows that the test microphone's voice is being heard before the pause.
    QVERIFY(levels.last().first().toFloat() > 0.1f);
    const double pausedAt = lastSeconds(levels);
    recorder.setPaused(true);
    QTRY_VERIFY_WITH_TIMEOUT(lastSeconds(levels) >= pausedAt + 1.5, waitLimit);
    // While paused, the reported level is exactly zero.
    QCOMPARE(levels.last().first().toFloat(), 0.0f);
    const double resumedAt = lastSeconds(levels);
    recorder.setPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(lastSeconds(levels) >= resumedAt + 1.5, waitLimit);
    recorder.stop();
    QVERIFY(failed.isEmpty());

    const std::vector<float> voice = decodedVoice(path);
    const double played = double(voice.size()) / SampleRate;
    // The file covers the paused stretch as well, so its length keeps the lecture's timeline.
    QVERIFY(played >= resumedAt + 1.4);
    QVERIFY(peakBetween(voice, 0.2, pausedAt - 0.1) > 0.1f);
    // Each window starts a little after a switch and ends 0.1 s before the next one, so sound near
    // the switch is not judged.
    QVERIFY(peakBetween(voice, pausedAt + 0.5, resumedAt - 0.1) < 0.01f);
    QVERIFY(peakBetween(voice, resumedAt + 0.7, played - 0.1) > 0.1f);
}

QTEST_MAIN(TestVoiceRecording)
#include "tst_voicerecording.moc"
