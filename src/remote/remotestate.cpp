/*
 * Builds the JSON snapshot that the phone shows, from SharedState, the Presentation and the
 * optional recorder; notes are read from the show folder on every call.
 */
#include "remote/remotestate.h"

#include "platform/timeofday.h"
#include "presentation/lecturerecorder.h"
#include "presentation/lecturetiming.h"
#include "presentation/presentation.h"
#include "show/speakernotes.h"
#include "state/sharedstate.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// No cover gives an empty name; white gives "white", and any other colour gives "black".
QString coverName(const std::optional<QColor> &cover)
{
    if (!cover)
        return {};
    return *cover == QColor(Qt::white) ? QStringLiteral("white") : QStringLiteral("black");
}

} // namespace

QByteArray RemoteState::of(Presentation &presentation, const SharedState &state, const LectureRecorder *recorder)
{
    const int count = state.SlideCount;
    // The current slide is clamped into range, so a CurrentSlide of 9 with 5 slides reports slide
    // 5. With no slides it is -1, which gives slide 0 and empty notes.
    const int current = count > 0 ? qBound(0, int(state.CurrentSlide), count - 1) : -1;
    const int coming = presentation.comingSlide();
    const QString name = state.SlideNames.value(current);
    const QString nextName = coming >= 0 ? state.SlideNames.value(coming) : QString();
    const float secondsLeft = TimeOfDay::secondsUntil(state.LectureEnd, TimeOfDay::now());

    QJsonObject object;
    object.insert(QLatin1String("slide"), current + 1);
    object.insert(QLatin1String("count"), count);
    object.insert(QLatin1String("name"), name);
    object.insert(QLatin1String("notes"), current >= 0 ? SpeakerNotes::read(state.ShowDir, name) : QString());
    // A coming slide outside the count reports 0.
    object.insert(QLatin1String("next"), coming >= 0 && coming < count ? coming + 1 : 0);
    object.insert(QLatin1String("nextName"), nextName);
    object.insert(QLatin1String("nextNotes"), nextName.isEmpty() ? QString() : SpeakerNotes::read(state.ShowDir, nextName));
    // Elapsed is the lecture length minus the time left, clamped to that length and rounded down:
    // 600.7 seconds gone gives 600.
    object.insert(QLatin1String("elapsed"),
                  std::floor(qBound(0.0f, LectureTiming::LectureSeconds - secondsLeft, LectureTiming::LectureSeconds)));
    object.insert(QLatin1String("allotment"), presentation.slideAllotment());
    object.insert(QLatin1String("pace"), recorder ? QJsonValue(std::round(recorder->pace())) : QJsonValue());
    object.insert(QLatin1String("cover"), coverName(presentation.coverColour()));
    // Only the first count names are sent.
    object.insert(QLatin1String("names"), QJsonArray::fromStringList(state.SlideNames.mid(0, count)));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
