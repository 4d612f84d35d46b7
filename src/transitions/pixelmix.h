#pragma once

#include <QRgb>

// Blends of opaque 32-bit pixels in integer steps: `weight` (0 to 256)
// parts of the second to 256 - weight parts of the first, per channel,
// rounded down. Four pixels at a time where the processor allows.
class PixelMix
{
public:
    static constexpr int kFull = 256;

    // The weight of a share (0..1) of the second.
    static int weightOf(double share);
    static void mixRow(const QRgb *a, const QRgb *b, QRgb *out, int count, int weight);
    // As mixRow with every pixel of the second the same colour; reads one
    // picture instead of two.
    static void mixRowWithColour(const QRgb *a, QRgb colour, QRgb *out, int count, int weight);
};
