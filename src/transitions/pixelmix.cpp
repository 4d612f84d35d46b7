/*
 * Blends two rows of opaque pixels, or a row with one colour, per channel in fixed point out of
 * 256. weightOf turns a 0..1 share into that weight; the row functions run four pixels per SSE2
 * step when built with it and finish the tail, or the whole row, through the scalar mixPixel.
 */
#include "transitions/pixelmix.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// One colour channel of the mix of a and b, in place in the pixel.
quint32 mixChannel(QRgb a, QRgb b, int weight, int shift)
{
    // Example: channels 200 and 100 at weight 64 give (200*192 + 100*64) >> 8 = 175; the two
    // weights always sum to 256.
    return ((((a >> shift) & 0xFF) * (PixelMix::kFull - weight) + ((b >> shift) & 0xFF) * weight) >> 8) << shift;
}

QRgb mixPixel(QRgb a, QRgb b, int weight)
{
    return 0xFF000000u | mixChannel(a, b, weight, 16) | mixChannel(a, b, weight, 8) | mixChannel(a, b, weight, 0);
}

#ifdef __SSE2__
// The weighted sum of four pixels' channels (widened to 16 bits) plus a
// ready-weighted second term, narrowed back to 8 bits.
__m128i weighHalf(__m128i pixels16, __m128i weightA, __m128i weightedB)
{
    // With weights summing to 256 the sum is at most 255*256 = 65280, so it fits an unsigned
    // 16-bit lane and the logical shift gives the byte back.
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pixels16, weightA), weightedB), 8);
}
#endif

} // namespace

int PixelMix::weightOf(double share)
{
    // Rounds to nearest and clamps: 0.3 gives 77, and shares outside 0..1 give 0 or 256.
    return std::clamp(int(std::lround(share * kFull)), 0, kFull);
}

void PixelMix::mixRow(const QRgb *a, const QRgb *b, QRgb *out, int count, int weight)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i wb = _mm_set1_epi16(short(weight));
    const __m128i wa = _mm_set1_epi16(short(kFull - weight));
    for (; x + 4 <= count; x += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + x));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + x));
        // Each unpack widens two of the four pixels to 16-bit lanes; packus joins the halves back
        // in order.
        const __m128i low = weighHalf(_mm_unpacklo_epi8(pa, zero), wa, _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), wb));
        const __m128i high = weighHalf(_mm_unpackhi_epi8(pa, zero), wa, _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), wb));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x)
        out[x] = mixPixel(a[x], b[x], weight);
}

void PixelMix::mixRowWithColour(const QRgb *a, QRgb colour, QRgb *out, int count, int weight)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i wa = _mm_set1_epi16(short(kFull - weight));
    // One pixel's colour repeated across the register widens to two copies, exactly what a half of
    // four pixels needs, so one weighted colour serves both halves.
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), zero);
    const __m128i weightedColour = _mm_mullo_epi16(colour16, _mm_set1_epi16(short(weight)));
    for (; x + 4 <= count; x += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + x));
        const __m128i low = weighHalf(_mm_unpacklo_epi8(pa, zero), wa, weightedColour);
        const __m128i high = weighHalf(_mm_unpackhi_epi8(pa, zero), wa, weightedColour);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x)
        out[x] = mixPixel(a[x], colour, weight);
}
