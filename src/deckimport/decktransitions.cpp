/*
 * Maps the transitions named by PowerPoint and OpenDocument decks onto the show's numbered
 * effects, and turns their speed words and SMIL clock values into milliseconds. Three static
 * tables, each built once on first use, are keyed by strings. pptxKey folds a PowerPoint element
 * and its attributes into keys such as "wipe/l". smilEffect joins the SMIL type, the subtype and
 * an optional "/reverse". Style words are used as they stand. Every lookup goes through lookUp, so
 * a key with no entry gives no value rather than a default effect, and SMIL durations are rounded
 * and capped by boundedMs.
 */
#include "deckimport/decktransitions.h"

#include "deckimport/xmltext.h"
#include "show/slidetransition.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamAttributes>

#include <algorithm>
#include <cmath>

namespace {

// Effect numbers of the show, by the name of the effect they are.
enum Effect {
    // The values are fixed numbers the show understands, not positions, and the sequence has gaps,
    // so no effect may be derived from another by arithmetic.
    Cut = 0,
    WipeRight = 1, WipeLeft = 2, WipeDown = 3, WipeUp = 4,
    SlideInFromLeft = 5, SlideInFromRight = 6, SlideInFromTop = 7, SlideInFromBottom = 8,
    UncoverToRight = 9, UncoverToLeft = 10, UncoverDownward = 11, UncoverUpward = 13,
    PushRight = 14, PushLeft = 15, PushDown = 16, PushUp = 17,
    BarnDoorsOpenVertical = 18, BarnDoorsCloseVertical = 19, BarnDoorsOpenHorizontal = 20,
    BarnDoorsCloseHorizontal = 21, BlindsHorizontal = 22, BlindsVertical = 23,
    DiagonalWipeFromTopLeft = 26, DiagonalWipeFromTopRight = 27, DiagonalWipeFromBottomLeft = 28,
    DiagonalWipeFromBottomRight = 29,
    SlideInFromTopLeft = 30, SlideInFromTopRight = 31, SlideInFromBottomLeft = 32, SlideInFromBottomRight = 33,
    UncoverToBottomRight = 34, UncoverToBottomLeft = 35, UncoverToTopRight = 36, UncoverToTopLeft = 37,
    CheckerboardAcross = 38, CheckerboardDown = 39, RandomBarsHorizontal = 40, RandomBarsVertical = 41,
    Dissolve = 42, Fade = 45, FadeThroughBlack = 47, FadeThroughWhite = 49,
    BoxOut = 50, BoxIn = 52, CircleOut = 53, CircleIn = 54, DiamondOut = 56, DiamondIn = 57, PlusOut = 58,
    PlusIn = 59, ClockTwoHands = 60, ClockTwoHandsBack = 61, ClockFourHands = 62, ClockFourHandsBack = 63,
    FanFromTop = 64, FanFromBottom = 65, FanFromLeft = 66, FanFromRight = 67, SpiralIn = 68, SpiralOut = 69,
    SnakeAcross = 70, SnakeDown = 71, ZoomIn = 75, ZoomOut = 76, StretchAcross = 78, StretchDown = 79,
    SplitOpenSideways = 101, SplitOpenUpAndDown = 102, SplitCloseSideways = 103, SplitCloseUpAndDown = 104,
    CombHorizontal = 105, CombVertical = 106,
};

// PowerPoint's directions name where the motion goes: "l" moves to the
// left, "rd" to the bottom right. Keys are the element's name, then its
// direction (or orientation and direction, or spoke count) with the
// format's default filled in.
const QHash<QString, int> &pptxEffects()
{
    // Several elements share an effect (pan with push, window with doors, warp with zoom, cut with
    // and without black), so the map cannot be read backwards. Keys with no slash are the elements
    // pptxKey passes through unchanged. An element found neither here nor in sideDefault gives no
    // value.
    static const QHash<QString, int> table = {
        {"cut", Cut}, {"cut/black", Cut}, {"fade", Fade}, {"fade/black", FadeThroughBlack},
        {"dissolve", Dissolve}, {"circle", CircleOut}, {"diamond", DiamondOut}, {"plus", PlusOut},
        {"wedge", FanFromTop}, {"flash", FadeThroughWhite}, {"reveal", FadeThroughBlack}, {"flythrough", ZoomIn},
        {"wheelReverse", ClockTwoHandsBack},
        {"wipe/r", WipeRight}, {"wipe/l", WipeLeft}, {"wipe/d", WipeDown}, {"wipe/u", WipeUp},
        {"push/r", PushRight}, {"push/l", PushLeft}, {"push/d", PushDown}, {"push/u", PushUp},
        {"pan/r", PushRight}, {"pan/l", PushLeft}, {"pan/d", PushDown}, {"pan/u", PushUp},
        {"cover/r", SlideInFromLeft}, {"cover/l", SlideInFromRight}, {"cover/d", SlideInFromTop},
        {"cover/u", SlideInFromBottom}, {"cover/rd", SlideInFromTopLeft}, {"cover/ld", SlideInFromTopRight},
        {"cover/ru", SlideInFromBottomLeft}, {"cover/lu", SlideInFromBottomRight},
        {"pull/r", UncoverToRight}, {"pull/l", UncoverToLeft}, {"pull/d", UncoverDownward}, {"pull/u", UncoverUpward},
        {"pull/rd", UncoverToBottomRight}, {"pull/ld", UncoverToBottomLeft}, {"pull/ru", UncoverToTopRight},
        {"pull/lu", UncoverToTopLeft},
        {"strips/rd", DiagonalWipeFromTopLeft}, {"strips/ld", DiagonalWipeFromTopRight},
        {"strips/ru", DiagonalWipeFromBottomLeft}, {"strips/lu", DiagonalWipeFromBottomRight},
        {"split/horz-out", SplitOpenUpAndDown}, {"split/horz-in", SplitCloseUpAndDown},
        {"split/vert-out", SplitOpenSideways}, {"split/vert-in", SplitCloseSideways},
        {"randomBar/horz", RandomBarsHorizontal}, {"randomBar/vert", RandomBarsVertical},
        {"blinds/horz", BlindsHorizontal}, {"blinds/vert", BlindsVertical},
        {"checker/horz", CheckerboardAcross}, {"checker/vert", CheckerboardDown},
        {"doors/vert", BarnDoorsOpenVertical}, {"doors/horz", BarnDoorsOpenHorizontal},
        {"window/vert", BarnDoorsOpenVertical}, {"window/horz", BarnDoorsOpenHorizontal},
        {"zoom/in", ZoomIn}, {"zoom/out", ZoomOut}, {"warp/in", ZoomIn}, {"warp/out", ZoomOut},
        {"wheel/1", ClockTwoHands}, {"wheel/2", ClockTwoHands}, {"wheel/3", ClockFourHands},
        {"wheel/4", ClockFourHands}, {"wheel/8", ClockFourHands},
    };
    return table;
}

// The attribute's value, or the format's default when it is not given.
QString valueOr(const QXmlStreamAttributes &attributes, const char *name, const char *fallback)
{
    // An attribute that is present but empty counts as missing, so dir="" gets the default just as
    // an absent dir does.
    const QStringView value = XmlText::attribute(attributes, QLatin1String(name));
    return value.isEmpty() ? QString::fromLatin1(fallback) : value.toString();
}

// Only the exact spellings "1" and "true" count; "TRUE", "yes" and an empty value are all false.
bool isTrue(QStringView value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// Builds the key that pptxEffects is looked up by. <p:wipe/> gives "wipe/l" from the default side.
// <p:split orient="vert"/> gives "split/vert-out". <p:wheel/> gives "wheel/4". <p:fade
// thruBlk="1"/> gives "fade/black". <p:circle/> is not in sideDefault and stays "circle".
QString pptxKey(const QString &element, const QXmlStreamAttributes &attributes)
{
    // The side, orientation or direction each element takes when its attribute is missing; an
    // element listed here always gets a slash and a second part.
    static const QHash<QString, const char *> sideDefault = {
        {"wipe", "l"}, {"push", "l"}, {"pan", "l"}, {"cover", "l"}, {"pull", "l"}, {"strips", "lu"},
        {"randomBar", "horz"}, {"blinds", "horz"}, {"checker", "horz"}, {"doors", "horz"}, {"window", "horz"},
        {"zoom", "out"}, {"warp", "in"}};
    // fade and cut vary only by whether they pass through black, so any dir they carry plays no
    // part in the key.
    if (element == QLatin1String("fade") || element == QLatin1String("cut"))
        return isTrue(XmlText::attribute(attributes, QLatin1String("thruBlk"))) ? element + QStringLiteral("/black")
                                                                               : element;
    // split is the one element keyed by two attributes, joined with '-' rather than '/' to match
    // the table's "split/horz-out" form.
    if (element == QLatin1String("split"))
        return element + QLatin1Char('/') + valueOr(attributes, "orient", "horz") + QLatin1Char('-')
               + valueOr(attributes, "dir", "out");
    // The spoke count is kept as written, so a count with no entry, such as "5", gives no effect
    // rather than the nearest one.
    if (element == QLatin1String("wheel"))
        return element + QLatin1Char('/') + valueOr(attributes, "spokes", "4");
    const auto side = sideDefault.constFind(element);
    if (side == sideDefault.cend())
        return element;
    // For example, <p:cover dir="rd"/> gives "cover/rd", which the table maps to
    // SlideInFromTopLeft.
    return element + QLatin1Char('/') + valueOr(attributes, "dir", *side);
}

// SMIL's transitions by type and subtype; "/reverse" when run backwards.
const QHash<QString, int> &smilEffects()
{
    // Keys are the type, a slash and the subtype, with "/reverse" added for a backwards run. The
    // entry "dissolve" has no subtype part because smilEffect falls back to the bare type when
    // type/subtype has no entry.
    static const QHash<QString, int> table = {
        {"barWipe/leftToRight", WipeRight}, {"barWipe/leftToRight/reverse", WipeLeft},
        {"barWipe/topToBottom", WipeDown}, {"barWipe/topToBottom/reverse", WipeUp},
        {"fade/crossfade", Fade}, {"dissolve", Dissolve},
        {"pushWipe/fromLeft", PushRight}, {"pushWipe/fromRight", PushLeft}, {"pushWipe/fromTop", PushDown},
        {"pushWipe/fromBottom", PushUp}, {"pushWipe/combHorizontal", CombHorizontal},
        {"pushWipe/combVertical", CombVertical},
        {"slideWipe/fromLeft", SlideInFromLeft}, {"slideWipe/fromRight", SlideInFromRight},
        {"slideWipe/fromTop", SlideInFromTop}, {"slideWipe/fromBottom", SlideInFromBottom},
        {"slideWipe/fromTopLeft", SlideInFromTopLeft}, {"slideWipe/fromTopRight", SlideInFromTopRight},
        {"slideWipe/fromBottomLeft", SlideInFromBottomLeft}, {"slideWipe/fromBottomRight", SlideInFromBottomRight},
        // Run backwards the old slide leaves towards the side named.
        {"slideWipe/fromRight/reverse", UncoverToRight}, {"slideWipe/fromLeft/reverse", UncoverToLeft},
        {"slideWipe/fromBottom/reverse", UncoverDownward}, {"slideWipe/fromTop/reverse", UncoverUpward},
        {"slideWipe/fromBottomRight/reverse", UncoverToBottomRight},
        {"slideWipe/fromBottomLeft/reverse", UncoverToBottomLeft},
        {"slideWipe/fromTopRight/reverse", UncoverToTopRight}, {"slideWipe/fromTopLeft/reverse", UncoverToTopLeft},
        {"barnDoorWipe/vertical", BarnDoorsOpenVertical}, {"barnDoorWipe/vertical/reverse", BarnDoorsCloseVertical},
        {"barnDoorWipe/horizontal", BarnDoorsOpenHorizontal},
        {"barnDoorWipe/horizontal/reverse", BarnDoorsCloseHorizontal},
        {"blindsWipe/horizontal", BlindsHorizontal}, {"blindsWipe/vertical", BlindsVertical},
        {"checkerBoardWipe/across", CheckerboardAcross}, {"checkerBoardWipe/down", CheckerboardDown},
        {"randomBarWipe/horizontal", RandomBarsHorizontal}, {"randomBarWipe/vertical", RandomBarsVertical},
        {"irisWipe/rectangle", BoxOut}, {"irisWipe/rectangle/reverse", BoxIn},
        {"irisWipe/diamond", DiamondOut}, {"irisWipe/diamond/reverse", DiamondIn},
        {"ellipseWipe/circle", CircleOut}, {"ellipseWipe/circle/reverse", CircleIn},
        {"ellipseWipe/horizontal", CircleOut}, {"ellipseWipe/vertical", CircleOut},
        {"fourBoxWipe/cornersOut", PlusOut}, {"fourBoxWipe/cornersIn", PlusIn},
        {"clockWipe/clockwiseTwelve", ClockTwoHands}, {"clockWipe/clockwiseTwelve/reverse", ClockTwoHandsBack},
        {"pinWheelWipe/twoBladeVertical", ClockTwoHands}, {"pinWheelWipe/twoBladeHorizontal", ClockTwoHands},
        {"pinWheelWipe/fourBlade", ClockFourHands}, {"pinWheelWipe/fourBlade/reverse", ClockFourHandsBack},
        {"fanWipe/centerTop", FanFromTop}, {"fanWipe/centerBottom", FanFromBottom},
        {"fanWipe/centerLeft", FanFromLeft}, {"fanWipe/centerRight", FanFromRight},
        {"spiralWipe/topLeftClockwise", SpiralIn}, {"spiralWipe/topLeftClockwise/reverse", SpiralOut},
        {"spiralWipe/topLeftCounterClockwise", SpiralIn}, {"spiralWipe/topLeftCounterClockwise/reverse", SpiralOut},
        {"snakeWipe/topLeftHorizontal", SnakeAcross}, {"snakeWipe/topLeftVertical", SnakeDown},
        {"diagonalWipe/topLeft", DiagonalWipeFromTopLeft}, {"diagonalWipe/topRight", DiagonalWipeFromTopRight},
        {"diagonalWipe/bottomLeft", DiagonalWipeFromBottomLeft},
        {"diagonalWipe/bottomRight", DiagonalWipeFromBottomRight},
        {"zoom/rotateIn", ZoomIn}, {"zoom/rotateOut", ZoomOut},
    };
    return table;
}

// Keys are the older OpenDocument transition-style words, matched exactly. "none" maps to Cut, yet
// TransitionSpec::given in the reader treats a style of "none" as giving no transition.
const QHash<QString, int> &styleEffects()
{
    static const QHash<QString, int> table = {
        {"none", Cut}, {"fade-from-left", WipeRight}, {"fade-from-right", WipeLeft}, {"fade-from-top", WipeDown},
        {"fade-from-bottom", WipeUp}, {"fade-from-upperleft", DiagonalWipeFromTopLeft},
        {"fade-from-upperright", DiagonalWipeFromTopRight}, {"fade-from-lowerleft", DiagonalWipeFromBottomLeft},
        {"fade-from-lowerright", DiagonalWipeFromBottomRight}, {"fade-to-center", BoxIn},
        {"fade-from-center", BoxOut},
        {"move-from-left", SlideInFromLeft}, {"move-from-right", SlideInFromRight},
        {"move-from-top", SlideInFromTop}, {"move-from-bottom", SlideInFromBottom},
        {"move-from-upperleft", SlideInFromTopLeft}, {"move-from-upperright", SlideInFromTopRight},
        {"move-from-lowerleft", SlideInFromBottomLeft}, {"move-from-lowerright", SlideInFromBottomRight},
        {"uncover-to-left", UncoverToLeft}, {"uncover-to-right", UncoverToRight}, {"uncover-to-top", UncoverUpward},
        {"uncover-to-bottom", UncoverDownward}, {"uncover-to-upperleft", UncoverToTopLeft},
        {"uncover-to-upperright", UncoverToTopRight}, {"uncover-to-lowerleft", UncoverToBottomLeft},
        {"uncover-to-lowerright", UncoverToBottomRight},
        {"vertical-stripes", BlindsVertical}, {"horizontal-stripes", BlindsHorizontal},
        {"vertical-lines", RandomBarsVertical}, {"horizontal-lines", RandomBarsHorizontal},
        {"vertical-checkerboard", CheckerboardDown}, {"horizontal-checkerboard", CheckerboardAcross},
        {"close-vertical", BarnDoorsCloseVertical}, {"close-horizontal", BarnDoorsCloseHorizontal},
        {"open-vertical", BarnDoorsOpenVertical}, {"open-horizontal", BarnDoorsOpenHorizontal},
        {"spiralin-left", SpiralIn}, {"spiralin-right", SpiralIn}, {"spiralout-left", SpiralOut},
        {"spiralout-right", SpiralOut}, {"dissolve", Dissolve},
        {"stretch-from-left", StretchAcross}, {"stretch-from-right", StretchAcross},
        {"stretch-from-top", StretchDown}, {"stretch-from-bottom", StretchDown},
    };
    return table;
}

// Durations longer than a slide's transition may last are cut to that.
int boundedMs(double ms)
{
    // The cap is applied before rounding, and std::lround rounds halves away from zero, so 1234.5
    // ms becomes 1235.
    return int(std::lround(std::min(ms, double(SlideTransition::LongestMs))));
}

// Copies the mapped number out, or gives no value when the key is absent; the table is only read,
// never added to.
std::optional<int> lookUp(const QHash<QString, int> &table, const QString &key)
{
    const auto found = table.constFind(key);
    return found == table.cend() ? std::nullopt : std::optional<int>(*found);
}

} // namespace

std::optional<int> DeckTransitions::pptxEffect(QStringView element, const QXmlStreamAttributes &attributes)
{
    // element is copied into a QString because pptxKey builds onto it and the tables are keyed by
    // QString.
    return lookUp(pptxEffects(), pptxKey(element.toString(), attributes));
}

// Any word other than slow or med gives 500 ms, including fast, an empty view or a misspelling.
// These fixed values do not pass through boundedMs.
int DeckTransitions::pptxSpeedMs(QStringView speed)
{
    if (speed == QLatin1String("slow"))
        return 1000;
    if (speed == QLatin1String("med"))
        return 750;
    return 500;
}

// Resolution order: a fade that is not a crossfade becomes a fade through white or black; then,
// when reverse is set, the "/reverse" key; then type/subtype; then the bare type.
std::optional<int> DeckTransitions::smilEffect(QStringView type, QStringView subtype, bool reverse,
                                               QStringView fadeColor)
{
    // The colour is compared case-insensitively, so "#FFFFFF" also gives white. Any other colour,
    // an empty one or the short form "#fff" gives black.
    if (type == QLatin1String("fade") && subtype != QLatin1String("crossfade"))
        return fadeColor.compare(QLatin1String("#ffffff"), Qt::CaseInsensitive) == 0 ? FadeThroughWhite
                                                                                     : FadeThroughBlack;
    const QString key = type.toString() + QLatin1Char('/') + subtype.toString();
    if (reverse) {
        // A reversed run with no reverse entry falls through and takes the forward look. For
        // example, barWipe/leftToRight reversed gives WipeLeft, but snakeWipe/topLeftHorizontal
        // reversed gives SnakeAcross.
        if (const auto backwards = lookUp(smilEffects(), key + QStringLiteral("/reverse")))
            return backwards;
    }
    // A type that has one look whatever its subtype is named by its type alone.
    const auto effect = lookUp(smilEffects(), key);
    // For example, type "dissolve" with any subtype misses "dissolve/…" and is found as
    // "dissolve". A type absent in both forms gives no value.
    return effect ? effect : lookUp(smilEffects(), type.toString());
}

std::optional<int> DeckTransitions::styleEffect(QStringView style)
{
    // No trimming or case folding happens, so the word must equal a key exactly.
    return lookUp(styleEffects(), style.toString());
}

// The office suite's own durations for its speed words.
int DeckTransitions::odpSpeedMs(QStringView speed)
{
    // As with pptxSpeedMs, any other word gives the middle value: "medium", an empty view and
    // unknown words all give 2000 ms. TransitionSpec::nearest relies on the empty case for its
    // default.
    if (speed == QLatin1String("slow"))
        return 3000;
    if (speed == QLatin1String("fast"))
        return 1000;
    return 2000;
}

std::optional<int> DeckTransitions::smilDurationMs(QStringView value)
{
    // Matches bare or "PT"-prefixed seconds: an unsigned decimal, then "s", "S", "ms" or no unit,
    // which counts as seconds. No sign or exponent is accepted, so a negative duration gives no
    // value.
    static const QRegularExpression seconds(QStringLiteral("^(?:PT)?(\\d+(?:\\.\\d+)?)(s|ms|S)?$"));
    // Hours:minutes:seconds with any number of hour digits, exactly two minute digits, and two
    // whole second digits plus an optional fraction. The fields are not range-checked, so
    // "0:99:00" is read as 99 minutes.
    static const QRegularExpression clock(QStringLiteral("^(\\d+):(\\d\\d):(\\d\\d(?:\\.\\d+)?)$"));
    // Surrounding whitespace is dropped first; both patterns are anchored, so any other text left
    // around the value means no match.
    const QString text = value.trimmed().toString();
    if (const QRegularExpressionMatch match = seconds.match(text); match.hasMatch()) {
        const double number = match.captured(1).toDouble();
        // Only lowercase "ms" means milliseconds; "s", "S" and no unit are multiplied by 1000. For
        // example, "750ms" gives 750, "1.5s" gives 1500, "PT2.5S" gives 2500 and "3" gives 3000.
        return boundedMs(match.captured(2) == QLatin1String("ms") ? number : number * 1000.0);
    }
    // For example, "0:01:02.5" is 0·3600 + 1·60 + 2.5 = 62.5 s, which is 62500 ms before the cap.
    if (const QRegularExpressionMatch match = clock.match(text); match.hasMatch())
        return boundedMs((match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60
                          + match.captured(3).toDouble())
                         * 1000.0);
    // Text in neither form, including an empty view, gives no value, so TransitionSpec::take keeps
    // any duration it already had.
    return std::nullopt;
}
