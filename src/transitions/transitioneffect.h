#pragma once

// How one numbered transition moves from the old picture to the new one.
// Mask families reveal the new picture pixel by pixel in an order fixed by
// a reveal map; motion families move, scale or blend whole pictures.
enum class TransitionFamily {
    // Mask families: the variant picks direction, count or pattern.
    Wipe,            // 0 right, 1 left, 2 down, 3 up, 4..7 diagonal from a corner
    BarnDoors,       // 0 open vertical, 1 close vertical, 2 open horizontal, 3 close horizontal
    Blinds,          // 0 horizontal 6, 1 vertical 6, 2 horizontal 12, 3 vertical 12, 4 horizontal 6 upward, 5 vertical 6 leftward
    Checkerboard,    // 0 across, 1 down (a finer board)
    RandomBars,      // 0 horizontal, 1 vertical
    Dissolve,        // 0 single pixels, 1 four-pixel grains, 2 sixteen-pixel boxes
    Iris,            // 0 box out, 1 box in, 2 circle out, 3 circle in, 4 diamond out, 5 diamond in, 6 plus out, 7 plus in
    Clock,           // hands sweeping from 12: 0 two clockwise, 1 two anticlockwise, 2 four clockwise, 3 four anticlockwise
    Fan,             // pivot 0 top centre, 1 bottom centre, 2 left centre, 3 right centre
    Spiral,          // 0 inward, 1 outward
    Snake,           // 0 row by row, 1 column by column
    DiagonalBlinds,  // 0 rising, 1 falling
    CellIris,        // 0 circles, 1 diamonds: a small iris in every cell of a grid
    Boxes,           // boxes growing in turn: 0 rightward, 1 leftward, 2 upward, 3 downward
    CornerCircle,    // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    Zigzag,          // 0 a saw-tooth edge moving right
    ThreePass,       // three passes over thirds of the picture, 13 layouts
    // Motion families.
    SlideIn,         // the new picture slides in over the old, from direction 0..7
    Uncover,         // the old picture slides away towards direction 0..7
    Push,            // both move: 0 right, 1 left, 2 down, 3 up
    Zoom,            // 0 the new grows from the centre, 1 the old shrinks into it
    Fade,            // 0 cross-fade, 1 through black, 2 through white
    Mosaic,          // 0 the old breaks into blocks that resolve into the new
    Stretch,         // 0 the new stretches in from the left, 1 from the top
    Squeeze,         // 0 the new squeezes the old off to the right, 1 to the bottom
    Split,           // 0 old halves part sideways, 1 part up and down, 2 new halves close sideways, 3 close up and down
    Comb,            // 0 horizontal teeth from both sides, 1 vertical teeth from top and bottom
};

struct TransitionEffect
{
    int number = 0;
    TransitionFamily family = TransitionFamily::Wipe;
    int variant = 0;
    // How many sweeps over the picture the effect makes; multi-pass effects
    // get more time.
    int sweeps = 1;
    const char *name = "";

    bool isMask() const { return family <= TransitionFamily::ThreePass; }
};
