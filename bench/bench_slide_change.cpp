// Time from the next-slide command to the new slide's first frame on screen,
// walking a 1001-slide show of 12-megapixel JPEGs with the decode ahead
// (prefetched) and without it (cold), against the plain decode of one such
// picture at display size (the floor); at the slide window's designed size
// and filling a 1920 x 1080 screen. Runs offscreen on a screen of that size.
// Every slide change is recorded as a slide show's are, into a lecture
// record in a temporary folder. "bench_slide_change voice" also records the
// voice from the system's default input beside the record all the while, as
// a lecture with "Record My Voice" does, to show that it costs the slides
// nothing (needs a sound server with an input, e.g. PulseAudio's null sink).
// With "phone" (bench_slide_change phone) a phone is paired on the
// presentation's remote all the while, following every change and fetching
// the pictures as its page does.

#include "pictures/pictureloader.h"
#include "slidewindows/backdrop.h"
#include "presentation/lecturerecorder.h"
#include "presentation/lecturevoice.h"
#include "presentation/lecturetiming.h"
#include "slidewindows/picturewindow.h"
#include "presentation/presentation.h"
#include "toolbar/presentationtoolbar.h"
#include "pictures/slidecache.h"
#include "pictures/imageview.h"
#include "platform/memorypolicy.h"
#include "state/sharedstate.h"
#include "show/showlist.h"

#include "benchphone.h"
#include "benchpictures.h"
#include "fullhdscreen.h"
#include "quietservices.h"
#include "remote/remotecontroller.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int DistinctPictures = 12;
constexpr int ShowLength = 1001;
constexpr int ColdSamples = 40;

void makePictures(const QString &folder)
{
    for (int index = 0; index < DistinctPictures; ++index)
        BenchPictures::photograph(index).save(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(index)), "JPG", 90);
}

double median(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.isEmpty() ? 0.0 : samples.at(samples.size() / 2);
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

// Whether a phone follows the lecture on its remote.
bool withPhone = false;

struct TimedShow
{
    TimedShow(const QString &folder, bool prefetch, bool fillScreen, bool recordVoice)
    {
        state.ShowDir = folder + QDir::separator();
        state.ShowFile = state.ShowDir + QStringLiteral("show");
        LectureTiming::startLectureHour(state);
        PresentationOptions options;
        options.seed = 1;
        options.fillScreen = fillScreen;
        presentation = std::make_unique<Presentation>(state, dialogs, &backdrop, options);
        presentation->slideCache().setPrefetchEnabled(prefetch);
        // Cold slides are decoded every time: the few distinct pictures of
        // the show must not come back from the decode service's cache.
        if (!prefetch)
            presentation->decoder().setCacheLimit(0);
        toolbar = std::make_unique<PresentationToolbar>(*presentation, state, dialogs, launcher);
        recorder = std::make_unique<LectureRecorder>(*presentation, state, dialogs, records.path());
        if (recordVoice) {
            voice = std::make_unique<LectureVoice>(*presentation, *recorder, dialogs, QByteArray());
            QObject::connect(&voice->recorder(), &VoiceRecorder::failed, [](const QString &problem) {
                std::printf("voice recording failed: %s\n", qPrintable(problem));
            });
            QObject::connect(&voice->recorder(), &VoiceRecorder::levelChanged,
                             [this](float, double seconds) { voiceSeconds = seconds; });
        }
        // A preview: slides appear without a transition, so the first frame
        // of the new slide is the slide itself.
        presentation->start(true, std::nullopt);
        toolbar->show();
        if (withPhone)
            connectPhone();
    }

    void connectPhone()
    {
        remote = std::make_unique<RemoteController>(*presentation, state, dialogs);
        remote->toggle();
        phone = std::make_unique<BenchPhone>();
        phone->setFetchingPictures(true);
        if (!remote->isOn() || !phone->pair(remote->pairingLink()))
            qFatal("the phone could not pair with the remote");
    }

    // One slide change, timed up to the new picture painted on screen.
    double changeSlide()
    {
        ImageView &view = presentation->pictureWindow().view();
        QElapsedTimer clock;
        clock.start();
        presentation->next();
        waitUntil([&view] { return !view.isLoading(); });
        view.repaint();
        return clock.nsecsElapsed() / 1e6;
    }

    QString nextPath() const
    {
        const int next = (state.CurrentSlide + 1) % state.SlideCount;
        return state.ShowDir + state.SlideNames.at(next);
    }

    SharedState state;
    SilentDialogs dialogs;
    NoPrograms launcher;
    Backdrop backdrop;
    std::unique_ptr<Presentation> presentation;
    std::unique_ptr<PresentationToolbar> toolbar;
    QTemporaryDir records;
    std::unique_ptr<LectureRecorder> recorder;
    std::unique_ptr<LectureVoice> voice;
    double voiceSeconds = 0.0;
    std::unique_ptr<RemoteController> remote;
    std::unique_ptr<BenchPhone> phone;
};

double peakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct Measured
{
    QList<double> floor;
    QList<double> cold;
    QList<double> prefetched;
};

Measured measure(const QString &folder, bool fillScreen, bool recordVoice)
{
    Measured measured;
    QSize bounds;
    {
        TimedShow show(folder, false, fillScreen, recordVoice);
        ImageView &view = show.presentation->pictureWindow().view();
        bounds = view.size() * view.devicePixelRatioF();
        for (int sample = 0; sample < ColdSamples; ++sample)
            measured.cold << show.changeSlide();
    }
    for (int sample = 0; sample < ColdSamples; ++sample) {
        QElapsedTimer clock;
        clock.start();
        const QImage decoded = PictureLoader::loadToFit(
            QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(sample % DistinctPictures)), bounds);
        measured.floor << clock.nsecsElapsed() / 1e6;
        if (decoded.isNull())
            return {};
    }
    {
        // The whole show end to end, each slide on screen long enough for
        // its neighbours to be decoded, as in a lecture.
        TimedShow show(folder, true, fillScreen, recordVoice);
        for (int slide = 1; slide <= ShowLength; ++slide) {
            SlideCache &cache = show.presentation->slideCache();
            const QString next = show.nextPath();
            waitUntil([&] { return cache.isReady(next, bounds); });
            measured.prefetched << show.changeSlide();
        }
        if (recordVoice)
            std::printf("voice recorded while walking the show: %.1f s\n", show.voiceSeconds);
    }
    std::printf("%s: slides walked: %lld prefetched, %lld cold; floor samples: %lld; decoded at %dx%d\n",
                fillScreen ? "fill 1920x1080" : "designed size", static_cast<long long>(measured.prefetched.size()),
                static_cast<long long>(measured.cold.size()), static_cast<long long>(measured.floor.size()),
                bounds.width(), bounds.height());
    return measured;
}

} // namespace

int main(int argc, char **argv)
{
    // The allocator set up as the program sets it up.
    MemoryPolicy::shareWorkerHeaps();
    QTemporaryDir folder;
    FullHdScreen::use(folder);
    QApplication application(argc, argv);
    const bool recordVoice = argc > 1 && qstrcmp(argv[1], "voice") == 0;
    withPhone = argc > 1 && QByteArrayView(argv[1]) == "phone";
    makePictures(folder.path());
    QStringList names;
    for (int slide = 0; slide < ShowLength; ++slide)
        names << QStringLiteral("photo%1.jpg").arg(slide % DistinctPictures);
    QFile list(QDir(folder.path()).filePath(QStringLiteral("show")));
    if (!list.open(QIODevice::WriteOnly) || list.write(EncodeShowList(names)) < 0)
        return 1;
    list.close();

    const Measured filled = measure(folder.path(), true, recordVoice);
    const Measured designed = measure(folder.path(), false, recordVoice);
    if (filled.floor.isEmpty() || designed.floor.isEmpty())
        return 1;
    std::printf("fill 1920x1080 slide change p50: %.1f ms cold p50: %.1f ms floor: %.1f ms\n",
                median(filled.prefetched), median(filled.cold), median(filled.floor));
    if (withPhone)
        std::printf("with a phone on the remote\n");
    std::printf("slide change p50: %.1f ms cold p50: %.1f ms floor: %.1f ms peak rss: %.0f MB\n",
                median(designed.prefetched), median(designed.cold), median(designed.floor), peakRssMegabytes());
    return 0;
}
