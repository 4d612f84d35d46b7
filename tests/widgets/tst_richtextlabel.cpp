/*
 * Checks that a caption on a tall, narrow label is drawn along its long side, by measuring the box
 * around the drawn pixels.
 */
#include "widgets/richtextlabel.h"

#include <QTest>

namespace {
// The box around everything drawn in a colour other than the corner's.
QRect inkedArea(const QImage &image)
{
    // The top-left pixel is taken as the background; if nothing differs from it, the box stays
    // empty.
    const QRgb background = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}
}

class TestRichTextLabel : public QObject
{
    Q_OBJECT

private slots:
    void captionRunsUpTheNarrowSide_data();
    void captionRunsUpTheNarrowSide();
};

void TestRichTextLabel::captionRunsUpTheNarrowSide_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("Files") << "Files";
    QTest::newRow("Show") << "Show";
}

void TestRichTextLabel::captionRunsUpTheNarrowSide()
{
    QFETCH(QString, caption);
    RichTextLabel label;
    label.resize(17, 73);
    label.setProperty("Caption", caption);
    const QRect ink = inkedArea(label.grab().toImage());
    QVERIFY(!ink.isEmpty());
    // In the 17x73 label, vertically running text makes the ink more than twice as tall as it is
    // wide; the size is printed on failure.
    QVERIFY2(ink.height() > 2 * ink.width(), qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));
    QVERIFY(QRect(0, 0, 17, 73).contains(ink));
}

QTEST_MAIN(TestRichTextLabel)
#include "tst_richtextlabel.moc"
