/*
 * Checks PixelMix's row blending. mixRowWithColour must give the same pixels as mixRow against a
 * row filled with that colour, over several lengths, weights and colours. Weight 0 and kFull must
 * return the first or the second row unchanged, and weightOf must turn fractions into weights held
 * between 0 and kFull.
 */
#include "transitions/pixelmix.h"

#include <QTest>

#include <vector>

namespace {

std::vector<QRgb> busyRow(int count)
{
    std::vector<QRgb> row;
    for (int x = 0; x < count; ++x)
        row.push_back(qRgb(x * 37 % 256, 255 - x * 11 % 256, x * 91 % 256));
    return row;
}

} // namespace

class TestPixelMix : public QObject
{
    Q_OBJECT

private slots:
    void mixWithColourMatchesMixWithAPlainRow_data();
    void mixWithColourMatchesMixWithAPlainRow();
    void endWeightsGiveEitherPictureExactly();
};

void TestPixelMix::mixWithColourMatchesMixWithAPlainRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QRgb>("colour");
    // Lengths that leave every possible remainder past whole groups of four.
    for (int count : {1, 6, 37, 64})
        for (int weight : {0, 1, 128, 255, 256})
            for (QRgb colour : {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(200, 30, 90)})
                QTest::addRow("%d pixels, weight %d, colour %08x", count, weight, colour) << count << weight << colour;
}

void TestPixelMix::mixWithColourMatchesMixWithAPlainRow()
{
    QFETCH(int, count);
    QFETCH(int, weight);
    QFETCH(QRgb, colour);
    const std::vector<QRgb> picture = busyRow(count);
    // The plain row repeats the colour, giving mixRow the same input that mixRowWithColour takes
    // as one value.
    const std::vector<QRgb> plain(std::size_t(count), colour);
    std::vector<QRgb> viaRow(static_cast<std::size_t>(count));
    std::vector<QRgb> viaColour(static_cast<std::size_t>(count));
    PixelMix::mixRow(picture.data(), plain.data(), viaRow.data(), count, weight);
    PixelMix::mixRowWithColour(picture.data(), colour, viaColour.data(), count, weight);
    QCOMPARE(viaColour, viaRow);
}

void TestPixelMix::endWeightsGiveEitherPictureExactly()
{
    const std::vector<QRgb> a = busyRow(23);
    // The second row is the first reversed, so the two rows differ in most positions.
    std::vector<QRgb> b(a.rbegin(), a.rend());
    std::vector<QRgb> out(a.size());
    PixelMix::mixRow(a.data(), b.data(), out.data(), int(a.size()), 0);
    QCOMPARE(out, a);
    PixelMix::mixRow(a.data(), b.data(), out.data(), int(a.size()), PixelMix::kFull);
    QCOMPARE(out, b);
    // Fractions below 0 give 0, 0.5 gives 128, and fractions above 1 give kFull.
    QCOMPARE(PixelMix::weightOf(-0.5), 0);
    QCOMPARE(PixelMix::weightOf(0.5), 128);
    QCOMPARE(PixelMix::weightOf(2.0), PixelMix::kFull);
}

QTEST_MAIN(TestPixelMix)
#include "tst_pixelmix.moc"
