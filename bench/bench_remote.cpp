// The phone remote on this machine's loop-back address, against a lecture of
// 12-megapixel JPEGs shown as a preview (no transition, so the slide on
// screen is the new picture at once):
// - next: from a Next sent over the WebSocket to the new slide painted on
//   the audience's screen and the new state back on the phone, p95;
// - page: the page with its style and script, in KB;
// - picture: the phone's picture of the slide on screen, asked for as the
//   page asks once the state arrives (prepared by the decode service), its
//   size (the largest, KB) and the time to serve it, p95.
// Run on a quiet machine: build/bench/bench_remote [slides]

#include "pictures/imageview.h"
#include "pictures/slidecache.h"
#include "platform/memorypolicy.h"
#include "presentation/lecturetiming.h"
#include "presentation/presentation.h"
#include "presentationstart/presentationstarter.h"
#include "remote/remotecontroller.h"
#include "show/showlist.h"
#include "slidewindows/picturewindow.h"
#include "state/sharedstate.h"

#include "benchphone.h"
#include "benchpictures.h"
#include "fullhdscreen.h"
#include "quietservices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int DistinctPictures = 6;

void makePictures(const QString &folder)
{
    for (int index = 0; index < DistinctPictures; ++index)
        BenchPictures::photograph(index).save(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(index)), "JPG", 90);
}

double percentile95(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.isEmpty() ? 0.0 : samples.at(qMin(samples.size() - 1, qsizetype(samples.size() * 0.95)));
}

} // namespace

int main(int argc, char **argv)
{
    MemoryPolicy::shareWorkerHeaps();
    QTemporaryDir folder;
    FullHdScreen::use(folder);
    QApplication application(argc, argv);
    const int slides = argc > 1 ? qMax(3, atoi(argv[1])) : 60;
    makePictures(folder.path());
    QStringList names;
    for (int slide = 0; slide < slides; ++slide)
        names << QStringLiteral("photo%1.jpg").arg(slide % DistinctPictures);

    SharedState state;
    state.ShowDir = folder.path() + QDir::separator();
    state.ShowFile = state.ShowDir + QStringLiteral("show");
    QFile list(state.ShowFile);
    if (!list.open(QIODevice::WriteOnly) || list.write(EncodeShowList(names)) < 0)
        return 1;
    list.close();
    SilentDialogs dialogs;
    NoPrograms launcher;
    PresentationOptions options;
    options.seed = 1;
    PresentationStarter starter(state, dialogs, launcher, options);
    state.PreviewMode = 1;
    LectureTiming::startLectureHour(state);
    starter.start(false);
    starter.toggleRemote();
    if (!starter.remote() || !starter.remote()->isOn()) {
        std::fprintf(stderr, "the remote did not start\n");
        return 1;
    }

    BenchPhone phone;
    if (!phone.pair(starter.remote()->pairingLink()))
        return 1;
    qsizetype pageBytes = 0;
    for (const char *path : {"/", "/remote.js", "/remote.css"})
        pageBytes += phone.get(path).body.size();

    Presentation &presentation = *starter.presentation();
    ImageView &view = presentation.pictureWindow().view();
    const QSize bounds = view.size() * view.devicePixelRatioF();
    QList<double> nexts;
    QList<double> pictures;
    qsizetype largestPicture = 0;
    for (int slide = 2; slide <= slides; ++slide) {
        // Each slide stays long enough for the next one to be decoded, as
        // in a lecture.
        const QString nextPath = state.ShowDir + state.SlideNames.at(slide - 1);
        BenchPhone::waitUntil([&] { return presentation.slideCache().isReady(nextPath, bounds); });
        QElapsedTimer clock;
        clock.start();
        phone.sendCommand(QStringLiteral(R"({"command":"next"})"));
        BenchPhone::waitUntil([&] { return state.CurrentSlide == slide - 1 && !view.isLoading(); });
        view.repaint();
        BenchPhone::waitUntil([&] { return phone.slide() == slide; });
        nexts << clock.nsecsElapsed() / 1e6;

        clock.restart();
        const BenchPhone::Answer picture = phone.get("/picture/" + QByteArray::number(slide - 1));
        pictures << clock.nsecsElapsed() / 1e6;
        if (picture.status != 200)
            return 1;
        largestPicture = std::max(largestPicture, picture.body.size());
        // The page asks for the next slide's picture too.
        phone.get("/picture/" + QByteArray::number(slide % slides));
    }
    std::printf("next changes: %lld, pictures served: %lld\n", static_cast<long long>(nexts.size()),
                static_cast<long long>(pictures.size()));
    std::printf("remote next p95: %.1f ms page KB: %.1f picture KB: %.1f picture p95: %.1f ms\n",
                percentile95(nexts), pageBytes / 1024.0, largestPicture / 1024.0, percentile95(pictures));
    return 0;
}
