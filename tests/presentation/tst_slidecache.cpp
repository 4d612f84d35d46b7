/*
 * Checks that the slide cache decodes ahead exactly what the picture window will show and keeps no
 * more than it needs. A running presentation's cache is probed with the view's size in device
 * pixels, and the next slide is then shown without a decode of its own. A bare cache with prefetch
 * off is shown to hold nothing.
 */
#include "presentationfixture.h"

#include "pictures/decodeservice.h"
#include "pictures/imageview.h"
#include "pictures/pictureloader.h"
#include "pictures/slidecache.h"
#include "slidewindows/picturewindow.h"

#include <QSignalSpy>
#include <QTest>

class TestSlideCache : public QObject
{
    Q_OBJECT

private slots:
    void prefetchedPictureIsTheDecodedOne();
    void walkingKeepsOnlyNeighbours();
    void withoutPrefetchNothingIsKept();
};

void TestSlideCache::prefetchedPictureIsTheDecodedOne()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red, QSize(1600, 1200)),
                show.addPicture("b.png", Qt::green, QSize(1600, 1200)), "title.txt",
                show.addPicture("d.png", Qt::blue, QSize(1600, 1200))});
    SlideCache &cache = show.presentation->slideCache();
    ImageView &view = show.presentation->pictureWindow().view();
    // The cache is keyed by size in device pixels, so the view's size is scaled by its pixel
    // ratio.
    const QSize bounds = view.size() * view.devicePixelRatioF();
    const QString next = show.state.ShowDir + "b.png";
    QTRY_VERIFY(cache.isReady(next, bounds));
    const QImage ahead = *cache.decoded(next, bounds);
    // The prefetched image equals a fresh decode of the same file to the same bounds.
    QCOMPARE(ahead, PictureLoader::loadToFit(next, bounds));
    // The next slide goes on screen without a decode of its own, and the
    // view still knows the file it shows and the file's size. The first
    // slide's own transition ends first, so the one counted is the next's.
    QTRY_VERIFY(!view.isTransitionRunning());
    QSignalSpy finished(&view, &ImageView::transitionFinished);
    show.presentation->next();
    // No loading state right after next, so the picture came from the cache.
    QVERIFY(!view.isLoading());
    QCOMPARE(view.fileName(), next);
    QCOMPARE(view.pictureWidth(), 1600);
    QCOMPARE(view.pictureHeight(), 1200);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(view.grab().toImage().pixelColor(view.width() / 2, view.height() / 2), QColor(Qt::green));
    // The view still reports the file's own size, not the bounds it was decoded to.
    QCOMPARE(view.picture().size(), QSize(1600, 1200));
    // The text slide that follows is not a picture; the first slide behind
    // the current one is.
    QTRY_VERIFY(cache.isReady(show.state.ShowDir + "a.png", bounds));
    QVERIFY(!cache.isReady(show.state.ShowDir + "title.txt", bounds));
}

void TestSlideCache::walkingKeepsOnlyNeighbours()
{
    PresentationFixture show;
    QStringList names;
    for (int index = 0; index < 8; ++index)
        names << show.addPicture(QStringLiteral("s%1.png").arg(index), QColor(index * 30, 0, 0));
    show.start(names);
    for (int step = 0; step < 12; ++step) {
        show.presentation->next();
        // Three at most: the current slide and the ones next to it.
        QVERIFY(show.presentation->slideCache().held() <= 3);
        // Twelve steps wrap past the last slide: at step 7, (7 + 1) % 8 is 0, the first slide, red
        // 0.
        QCOMPARE(show.presentation->pictureWindow().view().picture().pixelColor(1, 1),
                 QColor(((step + 1) % 8) * 30, 0, 0));
    }
}

void TestSlideCache::withoutPrefetchNothingIsKept()
{
    DecodeService decoder;
    SlideCache cache(decoder);
    cache.setPrefetchEnabled(false);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("a.png");
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    picture.save(path);
    cache.prefetch({path}, QSize(50, 40));
    // With prefetch off the call keeps nothing, and decoded has nothing to give for the same path
    // and size.
    QCOMPARE(cache.held(), 0);
    QVERIFY(!cache.decoded(path, QSize(50, 40)));
}

QTEST_MAIN(TestSlideCache)
#include "tst_slidecache.moc"
