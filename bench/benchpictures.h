#pragma once

#include <QImage>
#include <QSize>

// Two busy, lopsided test pictures that differ in every pixel, so any two
// transitions that place them differently give different frames.
class BenchPictures
{
public:
    static QImage oldPicture(const QSize &size);
    static QImage newPicture(const QSize &size);
    // A 12-megapixel stand-in for a photograph, a busy gradient with shapes
    // that no encoder squeezes into nothing; each index gives another.
    static QImage photograph(int index);
};
