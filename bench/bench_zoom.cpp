// The zoom on a 12-megapixel photograph, with the slide filling a 1920 x 1080
// screen: the time from the release of the dragged rectangle to the sharp
// detail painted (the rectangle dragged over half a second, as a lecturer
// drags it, after Z), and from a mouse move of the pen to its segment
// painted over the zoomed detail, with 50 strokes already on the slide.
// For information it also times a rectangle released at once after Z, so
// that the picture's full decode is part of the wait. Runs offscreen on a
// screen of that size; `nice -n 19` on a quiet machine gives the figures.

#include "pictures/imageview.h"
#include "slidetools/inklayer.h"
#include "slidetools/slideink.h"
#include "slidewindows/picturewindow.h"
#include "slidewindows/picturezoom.h"

#include "benchpictures.h"
#include "fullhdscreen.h"
#include "quietservices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int ZoomSamples = 30;
constexpr int StrokeSamples = 300;
constexpr int StrokesOnTheSlide = 50;
constexpr qint64 DragMs = 500;

QString makePhotograph(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("photo.jpg"));
    BenchPictures::photograph(0).save(path, "JPG", 90);
    return path;
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPointF &at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

double percentile95(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.isEmpty() ? 0.0 : samples.at(std::min<qsizetype>(samples.size() - 1, samples.size() * 95 / 100));
}

// Scribbles over the whole picture, as a busy slide has them.
void drawStrokes(SlideInk &ink)
{
    for (int stroke = 0; stroke < StrokesOnTheSlide; ++stroke) {
        const qreal top = (stroke % 10) / 10.0 + 0.02;
        const qreal left = (stroke / 10) / 5.0 + 0.02;
        ink.beginStroke(0, QPointF(left, top));
        for (int point = 1; point < 40; ++point)
            ink.extendStroke(QPointF(left + point * 0.004, top + (point % 2) * 0.02));
        ink.endStroke();
    }
}

// Z, a rectangle dragged over the middle of the picture, and the time from
// its release to the sharp detail on screen.
double zoomOnce(PictureWindow &window, qint64 dragMs, int sample)
{
    ImageView &view = window.view();
    PictureZoom &zoom = window.zoom();
    bool sharp = false;
    const QMetaObject::Connection painted = QObject::connect(&zoom, &PictureZoom::sharpShown, [&sharp] { sharp = true; });
    window.toggleZoom();
    const QPointF from(view.width() * (0.3 + 0.01 * (sample % 10)), view.height() * 0.35);
    const QPointF to = from + QPointF(view.width() * 0.2, view.height() * 0.15);
    sendMouse(&view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QElapsedTimer drag;
    drag.start();
    do {
        const qreal share = std::min<qreal>(1.0, qreal(drag.elapsed()) / std::max<qint64>(1, dragMs));
        sendMouse(&view, QEvent::MouseMove, from + (to - from) * share, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
    } while (drag.elapsed() < dragMs);
    QElapsedTimer clock;
    clock.start();
    sendMouse(&view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    waitUntil([&sharp] { return sharp; });
    const double elapsed = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(painted);
    if (!zoom.isZoomed())
        std::printf("the rectangle did not zoom\n");
    return elapsed;
}

struct PaintWatch : QObject
{
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Pen moves across the zoomed detail, each timed to its segment painted.
QList<double> strokeTimes(PictureWindow &window, SlideInk &ink)
{
    ImageView &view = window.view();
    auto *layer = window.findChild<InkLayer *>();
    PaintWatch watch;
    layer->installEventFilter(&watch);
    ink.toggle(SlideInk::Tool::Pen);
    QList<double> times;
    QPointF at(view.width() * 0.1, view.height() * 0.5);
    sendMouse(&view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    for (int sample = 0; sample < StrokeSamples; ++sample) {
        at += QPointF(view.width() * 0.8 / StrokeSamples, (sample % 2 ? 3 : -3));
        watch.painted = false;
        QElapsedTimer clock;
        clock.start();
        sendMouse(&view, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        waitUntil([&watch] { return watch.painted; });
        times << clock.nsecsElapsed() / 1e6;
    }
    sendMouse(&view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    layer->removeEventFilter(&watch);
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    FullHdScreen::use(folder);
    QApplication application(argc, argv);
    const QString photo = makePhotograph(folder.path());

    SilentDialogs dialogs;
    PictureWindow window(dialogs);
    window.placeOn(nullptr, true);
    window.show();
    SlideInk ink;
    window.showInk(ink, [] { return 0; });
    drawStrokes(ink);
    window.view().setFileName(photo);
    waitUntil([&window] { return !window.view().isLoading() && !window.view().isTransitionRunning(); });

    QList<double> atOnce;
    for (int sample = 0; sample < ZoomSamples / 3; ++sample) {
        atOnce << zoomOnce(window, 0, sample);
        window.leaveZoom();
    }
    QList<double> dragged;
    for (int sample = 0; sample < ZoomSamples; ++sample) {
        dragged << zoomOnce(window, DragMs, sample);
        if (sample + 1 < ZoomSamples)
            window.leaveZoom();
    }
    const QList<double> strokes = strokeTimes(window, ink);

    std::printf("view %dx%d, picture %dx%d; rectangle released at once after Z (the full decode included): "
                "p95 %.1f ms over %lld\n",
                window.view().width(), window.view().height(), window.view().pictureWidth(),
                window.view().pictureHeight(), percentile95(atOnce), static_cast<long long>(atOnce.size()));
    std::printf("zoom samples: %lld (dragged over %lld ms), stroke samples: %lld over %d strokes\n",
                static_cast<long long>(dragged.size()), static_cast<long long>(DragMs),
                static_cast<long long>(strokes.size()), StrokesOnTheSlide);
    std::printf("zoom ready p95: %.1f ms stroke paint p95: %.1f ms\n", percentile95(dragged), percentile95(strokes));
    return 0;
}
