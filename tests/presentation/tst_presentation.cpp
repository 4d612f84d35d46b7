/*
 * Tests a Presentation built directly from the shared state, the dialogs and the backdrop, without
 * a toolbar or starter. The show list is written by hand and the hour started before construction.
 * Slides are then moved with next, jump and previous until leave, checking the current index, the
 * picture shown and the signals. A second test checks that start's preview flag and start slide
 * set the state.
 */
#include "presentationfixture.h"

#include "pictures/imageview.h"
#include "slidewindows/picturewindow.h"

#include <QSignalSpy>
#include <QTest>

// The presentation driven as the editor or the automatic show will drive
// it: without a toolbar, through its own commands.
class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    // Each test sees a fixed time of day, 10:00, cleared again afterwards.
    void init() { TimeOfDay::setSource([] { return 36000.0f; }); }
    void cleanup() { TimeOfDay::setSource({}); }

    void runsWithoutAToolbar();
    void startRequestPicksTheFirstSlide();
};

void TestPresentation::runsWithoutAToolbar()
{
    PresentationFixture show;
    const QStringList names = {show.addPicture("a.png", Qt::red), show.addPicture("b.png", Qt::green),
                               show.addPicture("c.png", Qt::blue)};
    show.writeFile(show.state.ShowFile, EncodeShowList(names));
    // The lecture hour is started by hand before the presentation is built.
    LectureTiming::startLectureHour(show.state);
    Presentation presentation(show.state, show.dialogs, &show.backdrop, PresentationFixture::options(show.folder));
    QSignalSpy stepAside(&presentation, &Presentation::slideChangeBegun);
    presentation.start(false, std::nullopt);
    ImageView &view = presentation.pictureWindow().view();
    QVERIFY(presentation.pictureWindow().isVisible());
    QCOMPARE(view.picture().pixelColor(3, 3), QColor(Qt::red));
    // Three slides on the first leaves 2.
    QCOMPARE(show.state.SlidesLeft, 2);

    presentation.next();
    QCOMPARE(show.state.CurrentSlide, 1);
    presentation.jump(3);
    // jump alone leaves the slide where it is; the target is taken by the following step.
    QCOMPARE(show.state.CurrentSlide, 1);
    presentation.previous();
    // Previous takes the pending jump to slide 3, index 2, c.png in blue.
    QCOMPARE(show.state.CurrentSlide, 2);
    QCOMPARE(view.picture().pixelColor(3, 3), QColor(Qt::blue));
    QCOMPARE(stepAside.size(), 3);

    QSignalSpy left(&presentation, &Presentation::left);
    QSignalSpy stopped(&presentation, &Presentation::stopped);
    presentation.leave();
    // leave emits both stopped and left once and hides the window.
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(left.size(), 1);
    QVERIFY(!presentation.pictureWindow().isVisible());
}

void TestPresentation::startRequestPicksTheFirstSlide()
{
    PresentationFixture show;
    show.writeFile(show.state.ShowFile, EncodeShowList({show.addPicture("a.png", Qt::red),
                                                         show.addPicture("b.png", Qt::green)}));
    Presentation presentation(show.state, show.dialogs, &show.backdrop, PresentationFixture::options(show.folder));
    // Preview, starting at slide 2, which counts from 1. The pending start is cleared and index 1
    // is shown with effect 0.
    presentation.start(true, 2);
    QCOMPARE(show.state.PreviewMode, 1);
    QCOMPARE(show.state.StartAtPending, 0);
    QCOMPARE(show.state.CurrentSlide, 1);
    QCOMPARE(presentation.pictureWindow().view().effect(), 0);
}

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
