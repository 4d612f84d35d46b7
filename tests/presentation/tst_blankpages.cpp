/*
 * Tests the blank page a lecturer adds after a slide during a lecture. The page arrives with the
 * pen chosen. Its name goes into the lecture record. When the lecture is left, the lecturer is
 * asked whether to keep it. If kept, the page's picture and drawing are written into the show
 * folder and the page is added to the show list, with the earlier list saved as show.bak.
 * drawAcross makes one stroke by sending mouse events straight to the picture view. filesIn
 * snapshots the show folder so the test can compare it before and after. A second test checks that
 * drawings and jumps on later slides move along when a page is put in before them.
 */
#include "presentationfixture.h"

#include "presentation/lecturerecorder.h"
#include "show/inkfile.h"
#include "slidewindows/picturewindow.h"
#include "pictures/imageview.h"
#include "support/testfiles.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// The blank page a lecturer puts after a slide to work an example on: it
// comes with the pen in hand, is kept in the lecture's record, and joins
// the show with its drawing when the lecturer says so at the end.
class TestBlankPages : public QObject
{
    Q_OBJECT

private slots:
    void pageJoinsTheShowWhenKept_data();
    void pageJoinsTheShowWhenKept();
    void drawingsAndJumpsFollowTheSlidesAfterThePage();
};

namespace {

// Draws one horizontal stroke at mid-height, from a quarter to three quarters of the width. For a
// 400 x 300 view that runs from (100, 150) to (300, 150): a press, a move with the left button
// held, then a release.
void drawAcross(QWidget *view)
{
    const QPoint from(view->width() / 4, view->height() / 2);
    const QPoint to(view->width() * 3 / 4, view->height() / 2);
    for (const auto &[type, at, button, buttons] :
         {std::tuple{QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, to, Qt::NoButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        // The global position is mapped from the view, so handlers that read either position
        // agree.
        QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
        // sendEvent delivers at once, so the stroke exists when drawAcross returns.
        QApplication::sendEvent(view, &event);
    }
}

QStringList filesIn(const QString &folder)
{
    // Folders count too, and entries are sorted by name. Two snapshots therefore compare equal
    // only when they hold the same entries.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

void TestBlankPages::pageJoinsTheShowWhenKept_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("listChangedMeanwhile");
    QTest::newRow("kept") << true << false;
    QTest::newRow("not kept") << false << false;
    // Here the show list is rewritten while the lecture runs. The kept page then goes at the end
    // of the new list, not after "a.png".
    QTest::newRow("kept, the list changed meanwhile: at its end") << true << true;
}

void TestBlankPages::pageJoinsTheShowWhenKept()
{
    QFETCH(bool, keep);
    QFETCH(bool, listChangedMeanwhile);
    PresentationFixture show;
    QTemporaryDir records;
    show.starter.setRecordsFolder(records.path() + QDir::separator());
    const QStringList slides = {show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)};
    show.start(slides);
    const QStringList before = filesIn(show.state.ShowDir);
    PictureWindow &window = show.presentation->pictureWindow();

    // N puts the page right after slide 0 and shows it. The page takes index 1 and b.png moves to
    // index 2.
    QTest::keyClick(&window, Qt::Key_N);
    QCOMPARE(show.state.CurrentSlide, 1);
    QCOMPARE(show.state.SlideNames, (QStringList{"a.png", "Blank page 1.png", "b.png"}));
    QCOMPARE(show.presentation->ink().tool(), SlideInk::Tool::Pen);
    // QTRY, because the view can take a moment to show the page at its fixed picture size.
    QTRY_COMPARE(window.view().pictureWidth(), BlankPages::pictureSize().width());
    drawAcross(&window.view());
    // Index 1 is the page, so this is the stroke just drawn on it.
    const QList<InkStroke> drawn = show.presentation->ink().strokes(1);
    QCOMPARE(drawn.size(), 1);
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(show.state.CurrentSlide, 2);
    // The rewritten list reverses the slides and leaves out the page.
    if (listChangedMeanwhile)
        show.writeFile(show.state.ShowFile, EncodeShowList({"b.png", "a.png"}));
    // This is read after any rewrite, so it holds what the show file contained just before
    // leaving.
    const QByteArray listBefore = TestFiles::read(show.state.ShowFile);
    // This answer is queued for the keep question that leave asks.
    show.dialogs.questionAnswers.enqueue(keep);
    const QString record = show.starter.recorder()->recordPath();
    show.presentation->leave();

    QCOMPARE(show.dialogs.shown.size(), 1);
    // The question counts the pages, here "1 blank page".
    QVERIFY(show.dialogs.shown.first().text.contains("1 blank page"));
    // The record names the page whether it is kept or not.
    QVERIFY(TestFiles::read(record).contains("Blank page 1.png"));
    if (!keep) {
        // Not kept: the folder and the list stay byte for byte as they were.
        QCOMPARE(filesIn(show.state.ShowDir), before);
        QCOMPARE(TestFiles::read(show.state.ShowFile), listBefore);
        return;
    }
    const QStringList expected = listChangedMeanwhile ? QStringList{"b.png", "a.png", "Blank page 1.png"}
                                                      : QStringList{"a.png", "Blank page 1.png", "b.png"};
    QCOMPARE(ReadShowList(show.state.ShowFile), expected);
    // show.bak holds the list as it was before the page joined.
    QCOMPARE(TestFiles::read(show.state.ShowDir + "show.bak"), listBefore);
    QCOMPARE(QImage(show.state.ShowDir + "Blank page 1.png").size(), BlankPages::pictureSize());
    const InkFile::Contents kept = InkFile::read(show.state.ShowDir + "Blank page 1.png.ink");
    // Strokes are compared in their encoded form, as the ink file stores them.
    QCOMPARE(InkFile::encode(kept.strokes), InkFile::encode(drawn));
    // Keeping adds exactly three entries: the picture, its ink and the backup.
    QStringList grown = before + QStringList{"Blank page 1.png", "Blank page 1.png.ink", "show.bak"};
    grown.sort();
    QCOMPARE(filesIn(show.state.ShowDir), grown);
}

// A drawing on the second slide and the jump that left it stay with that
// slide when a page comes in before it.
void TestBlankPages::drawingsAndJumpsFollowTheSlidesAfterThePage()
{
    PresentationFixture show;
    show.start({show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green)});
    PictureWindow &window = show.presentation->pictureWindow();
    // Space moves to b.png at index 1, where the stroke is drawn.
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_D);
    drawAcross(&window.view());
    const QList<InkStroke> onB = show.presentation->ink().strokes(1);
    QTest::keyClick(&window, Qt::Key_Home);
    // Home went back to a.png, so N puts the page at index 1 and b.png moves to index 2.
    QTest::keyClick(&window, Qt::Key_N);
    // The new page starts empty; b.png's stroke has moved to its new index.
    QCOMPARE(show.presentation->ink().strokes(1), QList<InkStroke>());
    QCOMPARE(show.presentation->ink().strokes(2), onB);

    // J goes back to the slide the Home jump left. That is b.png, now at index 2, not at index 1.
    QTest::keyClick(&window, Qt::Key_J);
    QCOMPARE(show.state.CurrentSlide, 2);
    QCOMPARE(show.state.SlideNames.value(2), "b.png");
    // The page's drawing lasts only for the lecture: nothing of it on disk.
    QVERIFY(!QFile::exists(show.state.ShowDir + "Blank page 1.png.ink"));
    // b.png's drawing is written beside its picture, the same as what was drawn.
    QCOMPARE(InkFile::encode(InkFile::read(show.state.ShowDir + "b.png.ink").strokes), InkFile::encode(onB));
}

QTEST_MAIN(TestBlankPages)
#include "tst_blankpages.moc"
