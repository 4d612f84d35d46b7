/*
 * Holds a fixed table of transition effects, one row per effect number, with lookup by number and
 * a list of all numbers. Each row gives the number, a family, an index that tells rows of the same
 * family apart, a fourth value that is 3 on the ThreePass rows and 1 on every other row, and a
 * description. The rows are sorted by number with gaps: 12, 46, 48, 51 and 55 have no row. find
 * relies on that order for its binary search and hands out pointers into the table itself.
 */
#include "transitions/effecttable.h"

#include <algorithm>
#include <array>

namespace {

using F = TransitionFamily;

// Multi-pass effects (24, 25 and 80 to 90) are the ones shown at the faster
// pace 50, so their three sweeps take about as long as one sweep elsewhere.
constexpr std::array kEffects = {
    TransitionEffect{1, F::Wipe, 0, 1, "wipe right"},
    TransitionEffect{2, F::Wipe, 1, 1, "wipe left"},
    TransitionEffect{3, F::Wipe, 2, 1, "wipe down"},
    TransitionEffect{4, F::Wipe, 3, 1, "wipe up"},
    TransitionEffect{5, F::SlideIn, 0, 1, "slide in from left"},
    TransitionEffect{6, F::SlideIn, 1, 1, "slide in from right"},
    TransitionEffect{7, F::SlideIn, 2, 1, "slide in from top"},
    TransitionEffect{8, F::SlideIn, 3, 1, "slide in from bottom"},
    TransitionEffect{9, F::Uncover, 0, 1, "uncover to right"},
    TransitionEffect{10, F::Uncover, 1, 1, "uncover to left"},
    TransitionEffect{11, F::Uncover, 2, 1, "uncover downward"},
    TransitionEffect{13, F::Uncover, 3, 1, "uncover upward"},
    TransitionEffect{14, F::Push, 0, 1, "push right"},
    TransitionEffect{15, F::Push, 1, 1, "push left"},
    TransitionEffect{16, F::Push, 2, 1, "push down"},
    TransitionEffect{17, F::Push, 3, 1, "push up"},
    TransitionEffect{18, F::BarnDoors, 0, 1, "barn doors open vertical"},
    TransitionEffect{19, F::BarnDoors, 1, 1, "barn doors close vertical"},
    TransitionEffect{20, F::BarnDoors, 2, 1, "barn doors open horizontal"},
    TransitionEffect{21, F::BarnDoors, 3, 1, "barn doors close horizontal"},
    TransitionEffect{22, F::Blinds, 0, 1, "blinds horizontal"},
    TransitionEffect{23, F::Blinds, 1, 1, "blinds vertical"},
    TransitionEffect{24, F::ThreePass, 10, 3, "3-pass diagonal bands"},
    TransitionEffect{25, F::ThreePass, 8, 3, "3-pass rings"},
    TransitionEffect{26, F::Wipe, 4, 1, "diagonal wipe from top left"},
    TransitionEffect{27, F::Wipe, 5, 1, "diagonal wipe from top right"},
    TransitionEffect{28, F::Wipe, 6, 1, "diagonal wipe from bottom left"},
    TransitionEffect{29, F::Wipe, 7, 1, "diagonal wipe from bottom right"},
    TransitionEffect{30, F::SlideIn, 4, 1, "slide in from top left"},
    TransitionEffect{31, F::SlideIn, 5, 1, "slide in from top right"},
    TransitionEffect{32, F::SlideIn, 6, 1, "slide in from bottom left"},
    TransitionEffect{33, F::SlideIn, 7, 1, "slide in from bottom right"},
    TransitionEffect{34, F::Uncover, 4, 1, "uncover to bottom right"},
    TransitionEffect{35, F::Uncover, 5, 1, "uncover to bottom left"},
    TransitionEffect{36, F::Uncover, 6, 1, "uncover to top right"},
    TransitionEffect{37, F::Uncover, 7, 1, "uncover to top left"},
    TransitionEffect{38, F::Checkerboard, 0, 1, "checkerboard across"},
    TransitionEffect{39, F::Checkerboard, 1, 1, "checkerboard down"},
    TransitionEffect{40, F::RandomBars, 0, 1, "random bars horizontal"},
    TransitionEffect{41, F::RandomBars, 1, 1, "random bars vertical"},
    TransitionEffect{42, F::Dissolve, 0, 1, "dissolve"},
    TransitionEffect{43, F::Dissolve, 1, 1, "coarse dissolve"},
    TransitionEffect{44, F::Dissolve, 2, 1, "random boxes"},
    TransitionEffect{45, F::Fade, 0, 1, "fade"},
    TransitionEffect{47, F::Fade, 1, 1, "fade through black"},
    TransitionEffect{49, F::Fade, 2, 1, "fade through white"},
    TransitionEffect{50, F::Iris, 0, 1, "box out"},
    TransitionEffect{52, F::Iris, 1, 1, "box in"},
    TransitionEffect{53, F::Iris, 2, 1, "circle out"},
    TransitionEffect{54, F::Iris, 3, 1, "circle in"},
    TransitionEffect{56, F::Iris, 4, 1, "diamond out"},
    TransitionEffect{57, F::Iris, 5, 1, "diamond in"},
    TransitionEffect{58, F::Iris, 6, 1, "plus out"},
    TransitionEffect{59, F::Iris, 7, 1, "plus in"},
    TransitionEffect{60, F::Clock, 0, 1, "two-hand clock wipe clockwise"},
    TransitionEffect{61, F::Clock, 1, 1, "two-hand clock wipe anticlockwise"},
    TransitionEffect{62, F::Clock, 2, 1, "four-hand clock wipe clockwise"},
    TransitionEffect{63, F::Clock, 3, 1, "four-hand clock wipe anticlockwise"},
    TransitionEffect{64, F::Fan, 0, 1, "fan from top"},
    TransitionEffect{65, F::Fan, 1, 1, "fan from bottom"},
    TransitionEffect{66, F::Fan, 2, 1, "fan from left"},
    TransitionEffect{67, F::Fan, 3, 1, "fan from right"},
    TransitionEffect{68, F::Spiral, 0, 1, "spiral in"},
    TransitionEffect{69, F::Spiral, 1, 1, "spiral out"},
    TransitionEffect{70, F::Snake, 0, 1, "snake across"},
    TransitionEffect{71, F::Snake, 1, 1, "snake down"},
    TransitionEffect{72, F::DiagonalBlinds, 0, 1, "diagonal blinds rising"},
    TransitionEffect{73, F::DiagonalBlinds, 1, 1, "diagonal blinds falling"},
    TransitionEffect{74, F::CellIris, 0, 1, "circles"},
    TransitionEffect{75, F::Zoom, 0, 1, "zoom in"},
    TransitionEffect{76, F::Zoom, 1, 1, "zoom out"},
    TransitionEffect{77, F::Mosaic, 0, 1, "mosaic"},
    TransitionEffect{78, F::Stretch, 0, 1, "stretch across"},
    TransitionEffect{79, F::Stretch, 1, 1, "stretch down"},
    TransitionEffect{80, F::ThreePass, 0, 3, "3-pass bands across"},
    TransitionEffect{81, F::ThreePass, 1, 3, "3-pass bands back and forth"},
    TransitionEffect{82, F::ThreePass, 2, 3, "3-pass columns down"},
    TransitionEffect{83, F::ThreePass, 3, 3, "3-pass columns up and down"},
    TransitionEffect{84, F::ThreePass, 4, 3, "3-pass bands from the bottom"},
    TransitionEffect{85, F::ThreePass, 5, 3, "3-pass columns from the right"},
    TransitionEffect{86, F::ThreePass, 6, 3, "3-pass interleaved rows"},
    TransitionEffect{87, F::ThreePass, 7, 3, "3-pass interleaved columns"},
    TransitionEffect{88, F::ThreePass, 9, 3, "3-pass cells"},
    TransitionEffect{89, F::ThreePass, 11, 3, "3-pass middle first"},
    TransitionEffect{90, F::ThreePass, 12, 3, "3-pass stripes"},
    TransitionEffect{91, F::Boxes, 0, 1, "boxes >"},
    TransitionEffect{92, F::Boxes, 1, 1, "boxes <"},
    TransitionEffect{93, F::Boxes, 2, 1, "boxes ^"},
    TransitionEffect{94, F::Boxes, 3, 1, "boxes v"},
    TransitionEffect{95, F::CornerCircle, 0, 1, "quarter circle from top left"},
    TransitionEffect{96, F::CornerCircle, 1, 1, "quarter circle from top right"},
    TransitionEffect{97, F::CornerCircle, 2, 1, "quarter circle from bottom left"},
    TransitionEffect{98, F::CornerCircle, 3, 1, "quarter circle from bottom right"},
    TransitionEffect{99, F::Squeeze, 0, 1, "squeeze across"},
    TransitionEffect{100, F::Squeeze, 1, 1, "squeeze down"},
    TransitionEffect{101, F::Split, 0, 1, "split open sideways"},
    TransitionEffect{102, F::Split, 1, 1, "split open up and down"},
    TransitionEffect{103, F::Split, 2, 1, "split close sideways"},
    TransitionEffect{104, F::Split, 3, 1, "split close up and down"},
    TransitionEffect{105, F::Comb, 0, 1, "comb horizontal"},
    TransitionEffect{106, F::Comb, 1, 1, "comb vertical"},
    TransitionEffect{107, F::Blinds, 2, 1, "fine blinds horizontal"},
    TransitionEffect{108, F::Blinds, 3, 1, "fine blinds vertical"},
    TransitionEffect{109, F::Blinds, 4, 1, "blinds upward"},
    TransitionEffect{110, F::Blinds, 5, 1, "blinds leftward"},
    TransitionEffect{111, F::Zigzag, 0, 1, "zigzag wipe"},
    TransitionEffect{112, F::CellIris, 1, 1, "diamonds"},
};

// Counts the rows: the numbers 1 to 112 less the five gaps leave 107. Adding or removing a row
// without changing this figure stops the build.
static_assert(kEffects.size() == 107);

} // namespace

// Binary search by number. lower_bound stops at the first row whose number is not below the one
// wanted, so the rows must stay in ascending number order; a row out of order would make lookups
// miss rows that are present.
const TransitionEffect *EffectTable::find(int number)
{
    // The comparator takes the row first and the bare number second, which is the argument order
    // lower_bound uses when comparing against its value.
    const auto found = std::lower_bound(kEffects.begin(), kEffects.end(), number,
                                        [](const TransitionEffect &effect, int wanted) {
                                            return effect.number < wanted;
                                        });
    // The search either ran past the last row or stopped at a higher number. For example, 12 lands
    // on the row for 13, 113 and above reach the end, and 0 or any negative lands on the row for
    // 1; each of these returns nullptr.
    if (found == kEffects.end() || found->number != number)
        return nullptr;
    // Points into the table, which has static storage, so the pointer stays valid for the rest of
    // the program and must not be freed.
    return &*found;
}

// Returns the numbers in table order, which is ascending, one for each of the 107 rows.
QList<int> EffectTable::numbers()
{
    QList<int> result;
    // Reserving the table's size up front lets every append run without the list regrowing.
    result.reserve(int(kEffects.size()));
    for (const TransitionEffect &effect : kEffects)
        result.append(effect.number);
    return result;
}
