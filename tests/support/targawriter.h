#pragma once

#include <QByteArray>
#include <QImage>

// Writes a picture as a Targa file in any of the layouts drawing programs
// produce, so the loader can be tried on each without a shelf of binary
// fixtures.
class TargaWriter
{
public:
    enum class Kind {
        Grey8,          // one grey byte a pixel
        GreyAlpha16,    // a grey byte and an alpha byte
        ColourMapped24, // a byte index into a map of blue, green, red entries
        ColourMapped32, // the same with blue, green, red, alpha entries
        TrueColour16,   // five bits each of red, green, blue and an alpha bit
        TrueColour24,
        TrueColour32,
    };

    struct Layout
    {
        bool runLength = false;
        // The free text that comes after the header; empty for none.
        QByteArray id;
        // The trailer with the "TRUEVISION-XFILE" signature.
        bool footer = false;
        // Rows stored top first (origin bit set) or bottom first.
        bool topFirst = true;
    };

    // The whole file. Grey kinds store each pixel's grey level, the alpha
    // kinds its alpha; a colour map holds the picture's distinct colours in
    // the order they first appear (at most 256). Empty when the picture
    // does not fit the kind.
    static QByteArray write(const QImage &picture, Kind kind, const Layout &layout);
};
