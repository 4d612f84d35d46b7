/*
 * Drives the label's animation passes, its auto-animation, its relief styles and the composing of
 * text slides, and checks the signals and images that result. Each animated test uses a 5 ms pass
 * and waits with QTRY macros bounded by runTimeout. composeTextSlide builds a slide by setting
 * named properties in a fixed order, and the helpers make solid and checkered images and count
 * exact colours in the results.
 */
#include "widgets/effectlabel.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {
// Pass length for the animated tests, kept small so several passes finish quickly.
constexpr int passMilliseconds = 5;
// Upper bound in milliseconds for the QTRY waits on a finish or a pass count.
constexpr int runTimeout = 10000;

const QColor backgroundGreen(0, 128, 0);
const QColor textureRed(255, 0, 0);
const QColor textureYellow(255, 255, 0);
const QColor magenta(255, 0, 255);

// Solid RGB32 image, 64x48 unless a size is given, used as a slide background.
QImage filled(const QColor &colour, const QSize &size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// 16x16 red tile with yellow top-left and bottom-right 8x8 quadrants, so lettering filled with it
// shows both colours.
QImage checkerTexture()
{
    QImage texture(16, 16, QImage::Format_RGB32);
    QPainter painter(&texture);
    painter.fillRect(0, 0, 16, 16, textureRed);
    painter.fillRect(0, 0, 8, 8, textureYellow);
    painter.fillRect(8, 8, 8, 8, textureYellow);
    return texture;
}

int pixelsOf(const QImage &image, const QColor &colour)
{
    // colour.rgb() has alpha 255, so each pixel is ORed with 0xff000000 below and only its colour
    // is compared; only exact matches count, so blended edge pixels are left out.
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xff000000) == wanted ? 1 : 0;
    return count;
}

// A text slide is composed on the label by these settings, in this order;
// the label's picture afterwards is the finished slide.
QImage composeTextSlide(EffectLabel &label, const QImage &background, const QString &caption, int foreStyle)
{
    label.setProperty("Visible", true);
    label.setProperty("FontName", "Times New Roman");
    label.setProperty("Alignment", 6);
    label.setProperty("FontSize", 24);
    label.setProperty("BackStyle", 3);
    // Skipped for a null background, so a slide made after one that had a background must not show
    // the earlier one; nextTextSlideDoesNotShowThePreviousBackground checks this.
    if (!background.isNull())
        label.setProperty("Picture", background);
    label.setProperty("Capture", 3);
    label.setProperty("BackFill", 1);
    label.setProperty("BackStyle", 0);
    label.setProperty("PictureVisible", false);
    // This checker, set with PictureVisible off, is what the texture row expects to find inside
    // the letters.
    label.setProperty("Picture", checkerTexture());
    label.setProperty("Font3D", 7);
    label.setProperty("Caption", caption);
    // The flat-colour row counts magenta pixels, so this value must draw as magenta.
    label.setProperty("ForeColor", 255 + (255 << 16));
    label.setProperty("ForeStyle", foreStyle);
    label.setProperty("Capture", 3);
    label.setProperty("Capture", 4);
    // Read only after the last Capture setting; this image is the slide that is returned.
    const QImage slide = label.property("Picture").value<QImage>();
    // The settings from here on empty the label again; textSlideKeepsItsLookAfterTheLabelIsCleared
    // checks that the label's shown look survives them.
    label.setProperty("Picture", QImage());
    label.setProperty("Transparent", false);
    label.setProperty("Font3D", 6);
    label.setProperty("ForeStyle", 0);
    label.setProperty("Caption", "");
    label.setProperty("Visible", true);
    return slide;
}
}

class TestEffectLabel : public QObject
{
    Q_OBJECT

private slots:
    void passesEndWithOneFinish_data();
    void passesEndWithOneFinish();
    void captionChangedBetweenPassesIsShown();
    void creditsOrderPanelThenLines();
    void autoAnimationRunsOnlyWhileShown();
    void textSlideLettersTakeTheirFill_data();
    void textSlideLettersTakeTheirFill();
    void textSlideKeepsItsLookAfterTheLabelIsCleared();
    void nextTextSlideDoesNotShowThePreviousBackground();
    void reliefStylesLookDifferent();
};

void TestEffectLabel::passesEndWithOneFinish_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<QStringList>("events");
    // N passes give N-1 animationPass signals followed by one animationFinished, so a single pass
    // gives only the finish.
    QTest::newRow("one pass") << 1 << QStringList{"finish"};
    QTest::newRow("four passes") << 4 << QStringList{"pass", "pass", "pass", "finish"};
}

void TestEffectLabel::passesEndWithOneFinish()
{
    QFETCH(int, passes);
    QFETCH(QStringList, events);
    EffectLabel label;
    label.resize(200, 100);
    label.setCaption("Title");
    label.setPasses(passes);
    label.setPassDuration(passMilliseconds);
    QStringList seen;
    connect(&label, &EffectLabel::animationPass, &label, [&] { seen << "pass"; });
    connect(&label, &EffectLabel::animationFinished, &label, [&] { seen << "finish"; });
    label.startAnimation();
    // startAnimation sets the running state at once, before any timer fires.
    QVERIFY(label.isAnimating());
    QTRY_VERIFY_WITH_TIMEOUT(seen.contains("finish"), runTimeout);
    QCOMPARE(seen, events);
    QVERIFY(!label.isAnimating());
}

void TestEffectLabel::captionChangedBetweenPassesIsShown()
{
    EffectLabel label;
    label.resize(300, 120);
    label.setCaption("First");
    label.setPasses(2);
    label.setPassDuration(passMilliseconds);
    QImage afterChange;
    // With two passes this runs once, between them, so renderLook captures the new colour and
    // caption in the middle of the run.
    connect(&label, &EffectLabel::animationPass, &label, [&] {
        label.setProperty("ForeColor", 16711680);
        label.setCaption("Second line");
        afterChange = label.renderLook();
    });
    QSignalSpy finished(&label, &EffectLabel::animationFinished);
    const QImage before = label.renderLook();
    label.startAnimation();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, runTimeout);
    QVERIFY(!afterChange.isNull());
    QVERIFY(afterChange != before);
    // The caption set during the run is kept after the finish.
    QCOMPARE(label.caption(), QString("Second line"));
}

// The credits window's handlers: the panel's first pass hands over to the
// credits label, whose passes step the lines until it finishes.
void TestEffectLabel::creditsOrderPanelThenLines()
{
    QWidget window;
    window.resize(400, 300);
    EffectLabel panel(&window);
    EffectLabel credits(&window);
    panel.resize(400, 300);
    credits.setGeometry(30, 30, 340, 240);
    panel.hide();
    credits.hide();
    // Set while the panel is hidden, so the panel must not start animating until it is shown.
    panel.setProperty("AutoAnimate", true);
    panel.setPassDuration(passMilliseconds);
    credits.setCaption("Title");
    credits.setPasses(8);
    credits.setPassDuration(passMilliseconds);

    QStringList seen;
    // The panel's first pass turns off its own auto-animation and starts the credits, so the panel
    // passes only once.
    connect(&panel, &EffectLabel::animationPass, &window, [&] {
        seen << "panel pass";
        panel.setProperty("AutoAnimate", false);
        credits.show();
        credits.startAnimation();
    });
    connect(&credits, &EffectLabel::animationPass, &window, [&] { seen << "next line"; });
    connect(&credits, &EffectLabel::animationFinished, &window, [&] { seen << "finish"; });
    window.show();
    QVERIFY(!panel.isAnimating());
    panel.show();
    QTRY_VERIFY_WITH_TIMEOUT(seen.contains("finish"), runTimeout);

    QCOMPARE(seen.first(), QString("panel pass"));
    QCOMPARE(seen.last(), QString("finish"));
    QCOMPARE(seen.count("panel pass"), 1);
    // Eight credit passes give seven pass signals and then one finish.
    QCOMPARE(seen.count("next line"), 7);
    QVERIFY(!panel.isAnimating());
    QVERIFY(!credits.isAnimating());
}

void TestEffectLabel::autoAnimationRunsOnlyWhileShown()
{
    QWidget window;
    EffectLabel label(&window);
    // Hidden inside a window that will be shown: the label must itself be visible for
    // auto-animation to run.
    label.hide();
    label.setPassDuration(passMilliseconds);
    label.setAutoAnimate(true);
    window.show();
    QVERIFY(!label.isAnimating());
    QSignalSpy passes(&label, &EffectLabel::animationPass);
    label.show();
    // Two or more passes show that auto-animation keeps repeating rather than stopping after one.
    QTRY_VERIFY_WITH_TIMEOUT(passes.count() >= 2, runTimeout);
    label.hide();
    // Hiding stops the run at once, without waiting for a pass.
    QVERIFY(!label.isAnimating());
}

void TestEffectLabel::textSlideLettersTakeTheirFill_data()
{
    QTest::addColumn<int>("foreStyle");
    QTest::addColumn<bool>("textured");
    // Each row pairs a ForeStyle value with whether the letters should show the checker's colours
    // or the flat ForeColor.
    QTest::newRow("texture") << 4 << true;
    QTest::newRow("flat colour") << 0 << false;
}

void TestEffectLabel::textSlideLettersTakeTheirFill()
{
    QFETCH(int, foreStyle);
    QFETCH(bool, textured);
    EffectLabel label;
    label.resize(640, 480);
    const QImage slide = composeTextSlide(label, filled(backgroundGreen), "Lung anatomy", foreStyle);

    QCOMPARE(slide.size(), QSize(640, 480));
    // (5,5) lies in a corner the caption does not reach, so it shows the green background.
    QCOMPARE(slide.pixelColor(5, 5), backgroundGreen);
    const int textureColoured = pixelsOf(slide, textureRed) + pixelsOf(slide, textureYellow);
    const int flatColoured = pixelsOf(slide, magenta);
    if (textured) {
        // More than 500 exactly matching pixels shows that the letters are filled, not just edged;
        // the count is printed on failure.
        QVERIFY2(textureColoured > 500, qPrintable(QString::number(textureColoured)));
        // The two fills exclude each other: no magenta with the texture, and no texture colours
        // with the flat fill.
        QCOMPARE(flatColoured, 0);
    } else {
        QVERIFY2(flatColoured > 500, qPrintable(QString::number(flatColoured)));
        QCOMPARE(textureColoured, 0);
    }
}

// The label is emptied after the slide is taken from it, but its captured
// backdrop still shows the slide, so either may be put on screen.
void TestEffectLabel::textSlideKeepsItsLookAfterTheLabelIsCleared()
{
    EffectLabel label;
    label.resize(320, 240);
    const QImage slide = composeTextSlide(label, filled(backgroundGreen), "Heart", 4);
    // Converted to RGB32 so the colour counts work the same way as on the slide image.
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixelColor(5, 5), backgroundGreen);
    QVERIFY(pixelsOf(shown, textureRed) + pixelsOf(shown, textureYellow) > 100);
    // Picture is empty after composeTextSlide, yet the grab above still shows the slide's
    // background and lettering.
    QVERIFY(label.property("Picture").value<QImage>().isNull());
    QVERIFY(!slide.isNull());
}

void TestEffectLabel::nextTextSlideDoesNotShowThePreviousBackground()
{
    EffectLabel label;
    label.resize(320, 240);
    composeTextSlide(label, filled(backgroundGreen), "First", 4);
    const QImage second = composeTextSlide(label, QImage(), "Second", 4);
    // The second slide was given no background, so its corner must be neither the first slide's
    // green nor transparent.
    QVERIFY(second.pixelColor(5, 5) != backgroundGreen);
    QVERIFY(second.pixelColor(5, 5).alpha() == 255);
}

void TestEffectLabel::reliefStylesLookDifferent()
{
    EffectLabel label;
    label.resize(320, 120);
    label.setCaption("Depth");
    label.setFontSize(40);
    QList<QImage> looks;
    // Three Font3D values are used on one caption, and each pair of the resulting looks must
    // differ.
    for (int relief : {0, 6, 7}) {
        label.setProperty("Font3D", relief);
        looks << label.renderLook();
    }
    QVERIFY(looks[0] != looks[1]);
    QVERIFY(looks[0] != looks[2]);
    QVERIFY(looks[1] != looks[2]);
}

QTEST_MAIN(TestEffectLabel)
#include "tst_effectlabel.moc"
