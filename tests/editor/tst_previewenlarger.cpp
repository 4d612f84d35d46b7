/*
 * Tests PreviewEnlarger against a SharedState that each test resets. Opening a picture shows an
 * EnlargedPreview window at the picture's size, centred on its screen, asks for the editor to be
 * hidden and cancels a pending start request. Closing it in any of four ways emits editorReturned,
 * the window is destroyed, and takeReturnFromPreview reports the return. A picture larger than the
 * screen is scaled to fit in proportion, and an empty or unreadable image opens nothing and leaves
 * the state as it was. When the file is the placeholder, the movie plays in a MovieWindow instead,
 * with EditorMoviePreview set while it shows.
 */
#include "editor/enlargedpreview.h"
#include "editor/previewenlarger.h"
#include "mediaviews/videoview.h"
#include "slidewindows/moviewindow.h"
#include "slidewindows/moviewindownames.h"
#include "state/sharedstate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Passing this as both file and placeholder selects the movie case; the picture tests pass a
// different file.
const QString Placeholder = QStringLiteral("/opt/voskhorn/AviMovieFIle.bmp");
const QString Movie = QStringLiteral("/shows/lung/clip.avi");

// Only the size of this solid-colour image matters to the enlarger.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

// Enlarging the editor's preview: the picture at its natural size in the
// centre of the screen with the editor hidden, the movie in the movie
// window, and the way back to the editor from either.
class TestPreviewEnlarger : public QObject
{
    Q_OBJECT

private slots:
    // A fresh SharedState keeps start flags set by one row or test from reaching the next.
    void init() { m_state = SharedState(); }
    void pictureOpensAtItsSizeAndReturns_data();
    void pictureOpensAtItsSizeAndReturns();
    void pictureLargerThanTheScreenFitsIt();
    void nothingToEnlarge_data();
    void nothingToEnlarge();
    void placeholderPlaysTheMovie();

private:
    SharedState m_state;
};

void TestPreviewEnlarger::pictureOpensAtItsSizeAndReturns_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("space") << "space";
    QTest::newRow("left click") << "left click";
    QTest::newRow("escape") << "escape";
    // Alt+F4 or the window manager's close button.
    QTest::newRow("window manager") << "window manager";
}

void TestPreviewEnlarger::pictureOpensAtItsSizeAndReturns()
{
    QFETCH(QString, closeBy);
    // A pending start request that the enlargement must cancel, checked below.
    m_state.StartAtPending = 1;
    m_state.StartAtSlide = 9;
    PreviewEnlarger enlarger(m_state);
    QSignalSpy hide(&enlarger, &PreviewEnlarger::editorHideRequested);
    QSignalSpy back(&enlarger, &PreviewEnlarger::editorReturned);

    enlarger.OpenEnlargedPreview("/shows/lung/heart.jpg", Placeholder, QString(), picture(320, 240));

    QPointer<EnlargedPreview> window = enlarger.enlargedPreview();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString("Form5"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), QSize(320, 240));
    // For a 320x240 window, its centre must equal the screen's centre.
    QCOMPARE(window->geometry().center(), window->screen()->geometry().center());
    auto *view = window->findChild<QWidget *>("FXImage1");
    QVERIFY(view);
    QCOMPARE(view->geometry(), QRect(0, 0, 320, 240));
    QCOMPARE(hide.size(), 1);
    // An enlargement cancels a start request the slide selector left.
    QCOMPARE(m_state.StartAtPending, std::int16_t(0));
    // StartAtSlide drops to 1, not back to the 9 set above.
    QCOMPARE(m_state.StartAtSlide, std::int16_t(1));

    // An unrelated key must leave the window open; only the four ways tested below close it.
    QTest::keyClick(window, Qt::Key_S);
    QVERIFY(window->isVisible());
    if (closeBy == "space")
        QTest::keyClick(window, Qt::Key_Space);
    else if (closeBy == "escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else if (closeBy == "window manager")
        QVERIFY(window->close());
    else
        QTest::mouseClick(view, Qt::LeftButton);

    // editorReturned has fired as soon as the close is done, before the window is gone.
    QCOMPARE(back.size(), 1);
    // Destruction may come later, so this polls until the QPointer clears.
    QTRY_VERIFY(!window);
    // The return flag is taken once: true on the first call, false on the next.
    QVERIFY(enlarger.takeReturnFromPreview());
    QVERIFY(!enlarger.takeReturnFromPreview());
}

void TestPreviewEnlarger::pictureLargerThanTheScreenFitsIt()
{
    // Available size leaves out the screen areas the desktop reserves.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    PreviewEnlarger enlarger(m_state);
    // A 4W x 2H picture is scaled by a quarter to fit the width, giving W x H/2, which also fits
    // the height.
    enlarger.OpenEnlargedPreview("/shows/lung/scan.jpg", Placeholder, QString(),
                                 picture(screen.width() * 4, screen.height() * 2));

    QPointer<EnlargedPreview> window = enlarger.enlargedPreview();
    QVERIFY(window && window->isVisible());
    // Whole and in proportion: as wide as the screen, half its height.
    QCOMPARE(window->size(), QSize(screen.width(), screen.height() / 2));
    QCOMPARE(window->findChild<QWidget *>("FXImage1")->size(), window->size());
    // The scaled window must not start off the top or left edge.
    QVERIFY(window->geometry().top() >= 0 && window->geometry().left() >= 0);
}

void TestPreviewEnlarger::nothingToEnlarge_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QImage>("image");
    QTest::newRow("empty preview") << QString() << QImage();
    // A file no reader takes would open a window too small to see with the
    // editor hidden behind it.
    QTest::newRow("unreadable picture") << "/shows/lung/broken.jpg" << QImage();
}

void TestPreviewEnlarger::nothingToEnlarge()
{
    QFETCH(QString, file);
    QFETCH(QImage, image);
    m_state.StartAtPending = 1;
    m_state.StartAtSlide = 9;
    PreviewEnlarger enlarger(m_state);
    QSignalSpy hide(&enlarger, &PreviewEnlarger::editorHideRequested);

    // A null image opens no window, even with a file name given.
    enlarger.OpenEnlargedPreview(file, Placeholder, QString(), image);

    QVERIFY(!enlarger.enlargedPreview());
    QCOMPARE(hide.size(), 0);
    QCOMPARE(m_state.StartAtPending, std::int16_t(1));
    QCOMPARE(m_state.StartAtSlide, std::int16_t(9));
    // The flag is true even though nothing opened, so the caller goes straight back to the editor.
    QVERIFY(enlarger.takeReturnFromPreview());
}

void TestPreviewEnlarger::placeholderPlaysTheMovie()
{
    m_state.StartAtPending = 1;
    m_state.CurrentSlide = 4;
    PreviewEnlarger enlarger(m_state);
    QSignalSpy hide(&enlarger, &PreviewEnlarger::editorHideRequested);
    QSignalSpy back(&enlarger, &PreviewEnlarger::editorReturned);

    // File equal to the placeholder with a movie path given: the movie plays, no picture is
    // enlarged and no hide is requested.
    enlarger.OpenEnlargedPreview(Placeholder, Placeholder, Movie, picture(100, 80));

    QPointer<MovieWindow> movie = enlarger.movieWindow();
    QVERIFY(movie);
    QVERIFY(movie->isVisible());
    QCOMPARE(m_state.EditorMoviePreview, std::int16_t(1));
    auto *view = movie->findChild<VideoView *>(MovieWindowNames::View);
    QVERIFY(view);
    QCOMPARE(view->fileName(), Movie);
    QVERIFY(!enlarger.enlargedPreview());
    QCOMPARE(hide.size(), 0);

    // Space closes the movie window and returns to the editor.
    QTest::keyClick(movie, Qt::Key_Space);

    QCOMPARE(back.size(), 1);
    QCOMPARE(m_state.EditorMoviePreview, std::int16_t(0));
    // Unlike the picture path, the movie leaves the start request and current slide untouched.
    QCOMPARE(m_state.StartAtPending, std::int16_t(1));
    QCOMPARE(m_state.CurrentSlide, std::int16_t(4));
    QTRY_VERIFY(!movie);
    QVERIFY(enlarger.takeReturnFromPreview());
}

QTEST_MAIN(TestPreviewEnlarger)
#include "tst_previewenlarger.moc"
