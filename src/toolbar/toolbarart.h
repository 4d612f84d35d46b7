#pragma once

#include <QImage>
#include <QSize>

// The pictograms on the presentation toolbar's buttons, drawn in code at the
// pixel size they are shown at, so that they stay sharp on buttons barely
// twenty pixels across: dark marks and a few colour keys on the light face.
class ToolbarArt
{
public:
    enum class Picture {
        Previous,
        Next,
        Leave,
        Minimise,
        Restore,
        StaffPhoto,
        Paint,
        SlideSelector,
        BreathSounds,
        Audio1,
        Audio2,
        Audio3,
        Audio4,
        Applause,
        Clock,
    };

    // The picture drawn to fill the given size, on a transparent ground.
    static QImage picture(Picture picture, const QSize &size);
};
