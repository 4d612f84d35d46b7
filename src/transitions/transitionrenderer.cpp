#include "transitions/transitionrenderer.h"

#include "transitions/bandcanvas.h"
#include "transitions/effecttable.h"
#include "transitions/pixelmix.h"
#include "transitions/rowbands.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using F = TransitionFamily;

// Unit steps for the eight directions motion effects use: left, right, top,
// bottom, then the corners top left, top right, bottom left, bottom right.
constexpr QPoint kFromSide[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// Where the old picture goes: right, left, down, up, then to the bottom
// right, bottom left, top right, top left.
constexpr QPoint kTowards[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// The largest frame whose scaled pictures are filtered while they move:
// full HD.
constexpr qint64 kSmoothMotionPixels = 1920 * 1080;

// Slow at both ends, so moving pictures neither jump off nor stop dead.
qreal easeInOut(qreal t)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t);
}

QImage asFrameFormat(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

QPoint scaledStep(const QPoint &unit, const QSize &size, qreal amount)
{
    return QPoint(qRound(unit.x() * size.width() * amount), qRound(unit.y() * size.height() * amount));
}

// How a motion effect draws a frame: the picture's size, how far it has
// come (eased) and whether scaled pictures are filtered.
struct Motion
{
    QSize size;
    qreal e;
    bool smooth;
};

void slideIn(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    const QPoint offset = scaledStep(kFromSide[variant & 7], m.size, 1 - m.e);
    c.copyOutside(from, QRect(offset, m.size));
    c.copy(to, offset);
}

void uncover(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    const QPoint offset = scaledStep(kTowards[variant & 7], m.size, m.e);
    c.copyOutside(to, QRect(offset, m.size));
    c.copy(from, offset);
}

void push(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    const QPoint direction = kTowards[variant & 3];
    const QPoint offset = scaledStep(direction, m.size, m.e);
    c.copy(from, offset);
    c.copy(to, offset - scaledStep(direction, m.size, 1));
}

QRect centredRect(const QSize &full, qreal scale)
{
    const QSize size(qRound(full.width() * scale), qRound(full.height() * scale));
    return QRect(QPoint((full.width() - size.width()) / 2, (full.height() - size.height()) / 2), size);
}

void zoom(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    const bool grow = variant == 0;
    const QImage &back = grow ? from : to;
    const QImage &front = grow ? to : from;
    const QRect target = centredRect(m.size, grow ? m.e : 1 - m.e);
    c.copyOutside(back, target);
    c.scale(front, target, m.smooth);
}

// The picture a mosaic frame shows, shrunk to one pixel per block, and the
// block size: blocks grow on the old picture, then shrink on the new one.
// Made once per frame, however many bands draw it.
QImage mosaicBlocks(const QImage &from, const QImage &to, qreal t, int &block)
{
    const int largest = std::max(8, std::max(to.width(), to.height()) / 24);
    const bool firstHalf = t < 0.5;
    const qreal strength = firstHalf ? t * 2 : 2 - t * 2;
    block = std::max(1, qRound(1 + (largest - 1) * strength));
    const QImage &source = firstHalf ? from : to;
    if (block == 1)
        return source;
    const QSize coarse((source.width() + block - 1) / block, (source.height() + block - 1) / block);
    return source.scaled(coarse, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void mosaic(BandCanvas &c, const QImage &blocks, int block)
{
    c.scale(blocks, QRect(QPoint(0, 0), blocks.size() * block), false);
}

void stretch(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    const QRect target = variant == 0 ? QRect(0, 0, qRound(m.size.width() * m.e), m.size.height())
                                      : QRect(0, 0, m.size.width(), qRound(m.size.height() * m.e));
    c.copyOutside(from, target);
    c.scale(to, target, m.smooth);
}

void squeeze(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    QRect newPart;
    QRect oldPart;
    if (variant == 0) {
        const int split = qRound(m.size.width() * m.e);
        newPart = QRect(0, 0, split, m.size.height());
        oldPart = QRect(split, 0, m.size.width() - split, m.size.height());
    } else {
        const int split = qRound(m.size.height() * m.e);
        newPart = QRect(0, 0, m.size.width(), split);
        oldPart = QRect(0, split, m.size.width(), m.size.height() - split);
    }
    c.scale(to, newPart, m.smooth);
    // The old picture only shrinks away; sampling it without filtering
    // keeps the frame within budget and cannot be told apart in motion.
    c.scale(from, oldPart, false);
}

void split(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    // Opening: the old picture parts in two over the new one. Closing: the
    // new picture's halves meet over the old one.
    const bool opening = variant < 2;
    const bool sideways = variant % 2 == 0;
    const QImage &moving = opening ? from : to;
    const QSize size = m.size;
    const qreal apart = opening ? m.e : 1 - m.e;
    const QRect first = sideways ? QRect(0, 0, size.width() / 2, size.height())
                                 : QRect(0, 0, size.width(), size.height() / 2);
    const QRect second = sideways ? QRect(first.width(), 0, size.width() - first.width(), size.height())
                                  : QRect(0, first.height(), size.width(), size.height() - first.height());
    const QPoint shift = sideways ? QPoint(qRound(size.width() / 2.0 * apart), 0)
                                  : QPoint(0, qRound(size.height() / 2.0 * apart));
    c.copyOutside(opening ? to : from, QRegion(first.translated(-shift)).united(second.translated(shift)));
    c.copy(moving, first, first.topLeft() - shift);
    c.copy(moving, second, second.topLeft() + shift);
}

struct Tooth
{
    QRect band;
    QPoint offset;
};

// A comb's sixteen teeth: bands of the new picture sliding in from
// alternate sides.
std::array<Tooth, 16> combTeeth(int variant, const Motion &m)
{
    std::array<Tooth, 16> teeth;
    const bool horizontal = variant == 0;
    const int length = horizontal ? m.size.height() : m.size.width();
    const int count = int(teeth.size());
    for (int tooth = 0; tooth < count; ++tooth) {
        const int begin = length * tooth / count;
        const int end = length * (tooth + 1) / count;
        const int sign = tooth % 2 == 0 ? -1 : 1;
        teeth[std::size_t(tooth)] = {horizontal ? QRect(0, begin, m.size.width(), end - begin)
                                                : QRect(begin, 0, end - begin, m.size.height()),
                                     horizontal ? QPoint(qRound(sign * m.size.width() * (1 - m.e)), 0)
                                                : QPoint(0, qRound(sign * m.size.height() * (1 - m.e)))};
    }
    return teeth;
}

void comb(BandCanvas &c, const QImage &from, const QImage &to, int variant, const Motion &m)
{
    const std::array<Tooth, 16> teeth = combTeeth(variant, m);
    QRegion landed;
    for (const Tooth &tooth : teeth)
        landed += tooth.band.translated(tooth.offset);
    c.copyOutside(from, landed);
    for (const Tooth &tooth : teeth)
        c.copy(to, tooth.band, tooth.band.topLeft() + tooth.offset);
}

// Copies the new picture's pixels whose reveal value lies in [low, high)
// into the frame, sixteen at a time where the processor allows. Every group
// is written, changed or not: in a scattered reveal such as a dissolve a
// quarter of the groups change at random, and a branch to skip the rest
// guesses wrong so often that it costs several times the writes it saves.
void revealRow(const std::uint8_t *values, const QRgb *to, QRgb *out, int count, int low, int high)
{
    int x = 0;
#ifdef __SSE2__
    if (high - low <= 255) {
        const __m128i base = _mm_set1_epi8(char(low));
        const __m128i last = _mm_set1_epi8(char(high - low - 1));
        for (; x + 16 <= count; x += 16) {
            const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i *>(values + x));
            const __m128i offset = _mm_sub_epi8(raw, base);
            const __m128i inside = _mm_cmpeq_epi8(_mm_min_epu8(offset, last), offset);
            const __m128i low16 = _mm_unpacklo_epi8(inside, inside);
            const __m128i high16 = _mm_unpackhi_epi8(inside, inside);
            const __m128i masks[4] = {_mm_unpacklo_epi16(low16, low16), _mm_unpackhi_epi16(low16, low16),
                                      _mm_unpacklo_epi16(high16, high16), _mm_unpackhi_epi16(high16, high16)};
            for (int part = 0; part < 4; ++part) {
                auto *target = reinterpret_cast<__m128i *>(out + x + part * 4);
                const __m128i fresh = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to + x + part * 4));
                const __m128i old = _mm_loadu_si128(target);
                _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(masks[part], fresh),
                                                      _mm_andnot_si128(masks[part], old)));
            }
        }
    }
#endif
    for (; x < count; ++x) {
        if (values[x] >= low && values[x] < high)
            out[x] = to[x];
    }
}

} // namespace

TransitionRenderer::TransitionRenderer(const QImage &from, const QImage &to, int effectNumber,
                                       std::shared_ptr<const RevealMap> prepared)
    : m_to(asFrameFormat(to))
    , m_effect(EffectTable::find(effectNumber))
{
    if (from.size() == m_to.size()) {
        m_from = asFrameFormat(from);
    } else {
        // An old picture of another size sits at the top left on black.
        m_from = QImage(m_to.size(), QImage::Format_RGB32);
        m_from.fill(Qt::black);
        QPainter painter(&m_from);
        painter.drawImage(0, 0, from);
    }
    if (prepared && prepared->size() == m_to.size())
        m_map = std::move(prepared);
    else
        m_map = prepare(effectNumber, m_to.size());
    restartFromOld();
}

std::shared_ptr<const RevealMap> TransitionRenderer::prepare(int effectNumber, const QSize &size)
{
    const TransitionEffect *effect = EffectTable::find(effectNumber);
    if (!effect || !effect->isMask() || size.isEmpty())
        return nullptr;
    return std::make_shared<const RevealMap>(RevealMap::build(*effect, size));
}

void TransitionRenderer::restartFromOld()
{
    m_frame = m_from.copy();
    m_level = 0;
}

const QImage &TransitionRenderer::render(qreal progress)
{
    if (progress <= 0.0) {
        restartFromOld();
        return m_frame;
    }
    if (progress >= 1.0 || !m_effect) {
        m_frame = m_to;
        m_level = RevealMap::kLevels;
        return m_frame;
    }
    if (m_map) {
        const int level = std::clamp(int(progress * RevealMap::kLevels), 0, RevealMap::kLevels);
        if (level < m_level || m_frame.constBits() == m_to.constBits())
            restartFromOld();
        revealUpTo(level);
    } else {
        paintMotion(progress);
    }
    return m_frame;
}

void TransitionRenderer::revealUpTo(int level)
{
    if (level <= m_level)
        return;
    const int width = m_frame.width();
    uchar *frameBits = m_frame.bits();
    const qsizetype frameStride = m_frame.bytesPerLine();
    RowBands::run(width, m_frame.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const std::uint8_t *values = m_map->row(y);
            const auto *to = reinterpret_cast<const QRgb *>(m_to.constScanLine(y));
            auto *out = reinterpret_cast<QRgb *>(frameBits + y * frameStride);
            for (int tile = 0; tile < m_map->tilesPerRow(); ++tile) {
                if (!m_map->tileChanges(y, tile, m_level, level))
                    continue;
                const int first = tile * RevealMap::kTileWidth;
                const int count = std::min(RevealMap::kTileWidth, width - first);
                revealRow(values + first, to + first, out + first, count, m_level, level);
            }
        }
    });
    m_level = level;
}

void TransitionRenderer::paintMotion(qreal progress)
{
    if (m_frame.constBits() == m_to.constBits() || m_frame.constBits() == m_from.constBits())
        m_frame = QImage(m_to.size(), QImage::Format_RGB32);
    if (m_effect->family == F::Fade) {
        fade(progress);
        return;
    }
    int block = 1;
    const QImage blocks = m_effect->family == F::Mosaic ? mosaicBlocks(m_from, m_to, progress, block) : QImage();
    const int width = m_frame.width();
    uchar *frameBits = m_frame.bits();
    const qsizetype frameStride = m_frame.bytesPerLine();
    RowBands::run(width, m_frame.height(), [&](int begin, int end) {
        BandCanvas canvas(frameBits, frameStride, m_frame.size(), begin, end);
        if (m_effect->family == F::Mosaic)
            mosaic(canvas, blocks, block);
        else
            paintMoving(canvas, progress);
    });
}

void TransitionRenderer::paintMoving(BandCanvas &canvas, qreal progress) const
{
    // Beyond full HD a filtered scale of the whole picture no longer fits a
    // frame's time on two cores; in motion, at that density, unfiltered
    // sampling cannot be told apart.
    const Motion motion{m_to.size(), easeInOut(progress), qint64(m_to.width()) * m_to.height() <= kSmoothMotionPixels};
    const int variant = m_effect->variant;
    switch (m_effect->family) {
    case F::SlideIn: slideIn(canvas, m_from, m_to, variant, motion); break;
    case F::Uncover: uncover(canvas, m_from, m_to, variant, motion); break;
    case F::Push: push(canvas, m_from, m_to, variant, motion); break;
    case F::Zoom: zoom(canvas, m_from, m_to, variant, motion); break;
    case F::Stretch: stretch(canvas, m_from, m_to, variant, motion); break;
    case F::Squeeze: squeeze(canvas, m_from, m_to, variant, motion); break;
    case F::Split: split(canvas, m_from, m_to, variant, motion); break;
    case F::Comb: comb(canvas, m_from, m_to, variant, motion); break;
    default: break;
    }
}

void TransitionRenderer::fade(qreal progress)
{
    const int width = m_frame.width();
    uchar *frameBits = m_frame.bits();
    const qsizetype frameStride = m_frame.bytesPerLine();
    const auto rowOf = [](const QImage &image, int y) { return reinterpret_cast<const QRgb *>(image.constScanLine(y)); };
    const auto outRow = [&](int y) { return reinterpret_cast<QRgb *>(frameBits + y * frameStride); };
    if (m_effect->variant == 0) {
        const int weight = PixelMix::weightOf(progress);
        RowBands::run(width, m_frame.height(), [&](int begin, int end) {
            for (int y = begin; y < end; ++y)
                PixelMix::mixRow(rowOf(m_from, y), rowOf(m_to, y), outRow(y), width, weight);
        });
        return;
    }
    // Through a plain colour: the old picture goes into it, the new one
    // comes out of it.
    const QRgb plain = m_effect->variant == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    const bool goingIn = progress < 0.5;
    const QImage &picture = goingIn ? m_from : m_to;
    const int colourWeight = goingIn ? PixelMix::weightOf(progress * 2) : PixelMix::kFull - PixelMix::weightOf(progress * 2 - 1);
    RowBands::run(width, m_frame.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            PixelMix::mixRowWithColour(rowOf(picture, y), plain, outRow(y), width, colourWeight);
    });
}

QImage TransitionRenderer::frameAt(const QImage &from, const QImage &to, int effectNumber, qreal progress)
{
    TransitionRenderer renderer(from, to, effectNumber);
    return renderer.render(progress);
}
