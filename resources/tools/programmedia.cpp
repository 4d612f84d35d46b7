/*
 * Draws the program's stock pictures with QPainter into fixed-size RGB32 images: a pale board
 * tile, a fire texture, a film-strip placeholder, portrait cards for the listed staff, and the
 * frames of three small movies. The fire is built from the local ValueNoise grid, summed over
 * octaves and mapped through fireColour. Lungs and airways come from Anatomy, and fonts and
 * colours come from SlideCanvas. The noise grid and the phonogram signal use fixed seeds.
 * movieFrame rebuilds its whole scene from the frame number alone, so frames can be drawn in any
 * order.
 */
#include "programmedia.h"

#include "anatomy.h"
#include "slidecanvas.h"
#include "synth.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {
constexpr double Tau = 2 * std::numbers::pi;

// Smooth value noise on a wrapping grid, for the fire.
class ValueNoise
{
public:
    // Fills a size-by-size grid, row by row, with values in [0, 1) from a seeded Random, so the
    // same seed always gives the same grid.
    ValueNoise(int size, uint64_t seed)
        : m_size(size)
    {
        Random random(seed);
        for (int i = 0; i < size * size; ++i)
            m_values.push_back(random.uniform());
    }

    // Blends the four grid values around (x, y) bilinearly, with the weights eased by smooth so
    // the slope is zero at each grid line and no creases show. Any real coordinate is accepted,
    // negative ones included, and the grid repeats every m_size units in both directions.
    double at(double x, double y) const
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = smooth(x - x0), fy = smooth(y - y0);
        const double top = lerp(cell(x0, y0), cell(x0 + 1, y0), fx);
        const double bottom = lerp(cell(x0, y0 + 1), cell(x0 + 1, y0 + 1), fx);
        return lerp(top, bottom, fy);
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double cell(int x, int y) const
    {
        // The double modulo also wraps negative coordinates: with m_size 32, x = -1 gives ((-1 %
        // 32) + 32) % 32 = 31, where a single % would give -1.
        const int wx = ((x % m_size) + m_size) % m_size, wy = ((y % m_size) + m_size) % m_size;
        return m_values[size_t(wy * m_size + wx)];
    }

    int m_size;
    std::vector<double> m_values;
};

// Maps heat to a flame colour by ramping each channel up in its own band of heat.
QColor fireColour(double heat)
{
    heat = std::clamp(heat, 0.0, 1.0);
    // Black, deep red, orange, yellow, near white.
    const int red = int(std::min(255.0, heat * 3.0 * 255));
    // Red saturates at heat 1/3, green starts at 0.35 and blue at 0.8. For heat 0.5, red is
    // min(255, 382.5) = 255, green is 0.33 × 230 = 75 and blue is 0, which gives an orange.
    const int green = int(std::clamp((heat - 0.35) * 2.2, 0.0, 1.0) * 230);
    const int blue = int(std::clamp((heat - 0.8) * 4.0, 0.0, 1.0) * 200);
    return QColor(red, green, blue);
}
} // namespace

namespace ProgramMedia {

QImage boardTile()
{
    // The size matches the header's 123 x 136. The tile repeats across the board, so the patterns
    // below run from edge to edge.
    QImage tile(123, 136, QImage::Format_RGB32);
    tile.fill(QColor(232, 236, 240));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint diagonal weave ...
    p.setPen(QPen(QColor(222, 228, 234), 1));
    // The lines run at 45 degrees, 8 pixels apart. Starting at d = -136 lets lines that begin left
    // of the tile still cross its lower-left part.
    for (int d = -136; d < 123; d += 8)
        p.drawLine(d, 0, d + 136, 136);
    // ... a pale lung outline in the middle ...
    p.setOpacity(0.18);
    // Drawn at 18% opacity, so the outline stays a faint watermark behind the board's labels.
    Anatomy::lungs(p, QRectF(26, 22, 70, 86), 0.6, QColor(215, 222, 236));
    p.setOpacity(1.0);
    // ... and a light seam along the top where the rows of tiles meet.
    p.setPen(QPen(QColor(212, 218, 226), 1));
    p.drawLine(0, 0, 122, 0);
    return tile;
}

QImage fireTexture()
{
    // The fixed seed 451 and the 32-cell grid make the texture the same on every run.
    constexpr int Size = 256;
    QImage image(Size, Size, QImage::Format_RGB32);
    const ValueNoise noise(32, 451);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Turbulence stretched upwards: tongues of flame rising.
            double turbulence = 0, scale = 1;
            // Each of the five octaves has twice the frequency and half the weight of the one
            // before, so turbulence lies in [0, 1.9375). The x/16 and y/40 scales make features
            // 2.5 times taller than wide, which gives the upward stretch.
            for (int octave = 0; octave < 5; ++octave) {
                turbulence += noise.at(x / 16.0 * scale, y / 40.0 * scale) / scale;
                scale *= 2;
            }
            const double rise = double(y) / Size;
            // Rise is 0 on the top row and near 1 on the bottom, so the bottom burns hottest.
            // Subtracting 0.9 roughly centres the turbulence. At y = 128 with turbulence 0.9, heat
            // is 0.625 - 0.35 = 0.275, which gives red 210 and no green, a deep red.
            const double heat = rise * 1.25 - 0.35 + (turbulence - 0.9) * 0.75;
            image.setPixelColor(x, y, fireColour(heat));
        }
    }
    return image;
}

QImage moviePlaceholder()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(36, 36, 44));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Film strip perforations along both edges.
    p.setBrush(QColor(230, 230, 230));
    p.setPen(Qt::NoPen);
    // Perforations fall every 26 pixels from x = 10, and the last one, at x = 296, ends at 310,
    // inside the 320-pixel width. The top row spans y 8 to 22 and the bottom row 218 to 232.
    for (int x = 10; x < 320; x += 26) {
        p.drawRoundedRect(QRectF(x, 8, 14, 14), 3, 3);
        p.drawRoundedRect(QRectF(x, 218, 14, 14), 3, 3);
    }
    p.fillRect(QRectF(20, 34, 280, 172), QColor(60, 90, 140));
    // A play sign and the word.
    QPainterPath play(QPointF(135, 80));
    play.lineTo(195, 112);
    play.lineTo(135, 144);
    play.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(play);
    p.setPen(Qt::white);
    p.setFont(SlideCanvas::font(24, true));
    p.drawText(QRect(20, 150, 280, 50), Qt::AlignCenter, QStringLiteral("MOVIE"));
    return image;
}

QList<StaffMember> staff()
{
    // staffCard looks people up by the same index, and the picture tool names each card's file
    // from fileName. The order here therefore decides which drawn look goes with which person.
    return {
        {QStringLiteral("marsh.jpg"), QStringLiteral("Dr Helena Marsh"), QStringLiteral("Consultant Chest Physician")},
        {QStringLiteral("reyes.jpg"), QStringLiteral("Dr Tomas Reyes"), QStringLiteral("Specialist Registrar, Respiratory Medicine")},
        {QStringLiteral("okafor.jpg"), QStringLiteral("Sister Ada Okafor"), QStringLiteral("Respiratory Nurse Specialist")},
        {QStringLiteral("albrecht.jpg"), QStringLiteral("Mr Jonas Albrecht"), QStringLiteral("Consultant Thoracic Surgeon")},
        {QStringLiteral("nandakumar.jpg"), QStringLiteral("Ms Priya Nandakumar"), QStringLiteral("Clinical Physiologist, Lung Function")},
    };
}

QImage staffCard(int index)
{
    // Drawing choices for one person; looks[i] goes with staff()[i].
    struct Look
    {
        QColor skin;
        QColor hair;
        QColor clothes;
        QColor backdrop;
        bool longHair;
        bool glasses;
    };
    static const Look looks[] = {
        {QColor(240, 200, 170), QColor(120, 70, 40), Qt::white, QColor(90, 130, 170), true, true},
        {QColor(200, 150, 110), QColor(30, 25, 20), QColor(60, 110, 160), QColor(120, 150, 120), false, false},
        {QColor(120, 80, 55), QColor(20, 15, 15), QColor(40, 60, 120), QColor(170, 130, 100), true, false},
        {QColor(235, 195, 175), QColor(200, 190, 170), QColor(40, 120, 100), QColor(110, 110, 140), false, true},
        {QColor(175, 125, 90), QColor(25, 20, 25), Qt::white, QColor(150, 110, 140), true, false},
    };
    const QList<StaffMember> people = staff();
    // Both lookups wrap with modulo, so index 5 draws the first look and the first person again.
    const Look &look = looks[index % 5];
    const StaffMember &person = people[index % people.size()];

    QImage card(640, 480, QImage::Format_RGB32);
    card.fill(QColor(250, 250, 248));
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    // The photograph: backdrop, shoulders, neck, head, hair, face.
    const QRectF photo(30, 30, 300, 420);
    // The light sits above and left of the photo's centre, so the backdrop runs from lighter near
    // it to darker towards the far corner.
    QRadialGradient light(photo.center() - QPointF(40, 80), 320);
    light.setColorAt(0, look.backdrop.lighter(140));
    light.setColorAt(1, look.backdrop.darker(130));
    p.fillRect(photo, light);
    // The clip stops the shoulders, which reach y 530, at the photo's bottom edge at 450.
    // save/restore drops the clip and the pens before the text is drawn.
    p.save();
    p.setClipRect(photo);
    p.setPen(Qt::NoPen);
    p.setBrush(look.clothes);
    p.drawRoundedRect(QRectF(50, 330, 260, 200), 90, 90);
    p.setBrush(look.skin.darker(110));
    p.drawRect(QRectF(155, 270, 50, 75));
    p.setBrush(look.hair);
    // The order matters: long hair goes in before the face so the face covers its middle, and the
    // fringe goes after the face so it lies on the forehead.
    if (look.longHair)
        p.drawRoundedRect(QRectF(100, 110, 160, 230), 70, 70);
    p.setBrush(look.skin);
    p.drawEllipse(QRectF(115, 120, 130, 165));
    p.setBrush(look.hair);
    QPainterPath fringe(QPointF(112, 200));
    fringe.cubicTo(QPointF(105, 100), QPointF(255, 90), QPointF(248, 200));
    fringe.cubicTo(QPointF(230, 150), QPointF(150, 140), QPointF(112, 200));
    p.drawPath(fringe);
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QPointF(155, 205), 6, 5);
    p.drawEllipse(QPointF(205, 205), 6, 5);
    p.setPen(QPen(look.skin.darker(150), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree. Starting at 200 degrees and sweeping 140 draws
    // the lower part of the ellipse, which forms a smile.
    p.drawArc(QRectF(155, 225, 50, 30), 200 * 16, 140 * 16);
    if (look.glasses) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.drawEllipse(QPointF(155, 205), 18, 14);
        p.drawEllipse(QPointF(205, 205), 18, 14);
        p.drawLine(QPointF(173, 203), QPointF(187, 203));
    }
    // A stethoscope round the neck.
    p.setPen(QPen(QColor(50, 50, 60), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(130, 290, 100, 110), 200 * 16, 140 * 16);
    p.restore();
    // The card's text.
    p.fillRect(QRectF(350, 30, 8, 420), SlideCanvas::Teal);
    p.setPen(SlideCanvas::Navy);
    p.setFont(SlideCanvas::font(28, true));
    // The text sits right of the teal bar and wraps within 250 pixels, so long names and roles
    // break onto further lines.
    p.drawText(QRectF(375, 120, 250, 90), Qt::TextWordWrap, person.name);
    p.setPen(SlideCanvas::Ink);
    p.setFont(SlideCanvas::font(19));
    p.drawText(QRectF(375, 220, 250, 90), Qt::TextWordWrap, person.role);
    p.setPen(Qt::gray);
    p.setFont(SlideCanvas::font(15, false, true));
    p.drawText(QRectF(375, 380, 250, 60), Qt::TextWordWrap, QStringLiteral("Department of Respiratory Medicine"));
    return card;
}

QImage movieFrame(const QString &movie, int frame, int frames)
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Phase runs from 0 for frame 0 to just under 1 for the last frame, so a looped movie does not
    // show its first picture twice.
    const double phase = double(frame) / frames;
    if (movie == QLatin1String("breathing")) {
        image.fill(QColor(20, 30, 50));
        // This is a raised cosine: inflation is 0 at phase 0, 1 at phase 0.5, and falls back
        // towards 0 by the end, in step with the label switching at half way.
        const double inflation = 0.5 - 0.5 * std::cos(Tau * phase);
        Anatomy::lungs(p, QRectF(60, 20, 200, 180), inflation, QColor(235, 150, 150));
        p.setPen(Qt::white);
        p.setFont(SlideCanvas::font(18, true));
        p.drawText(QRect(0, 205, 320, 30), Qt::AlignCenter,
                   phase < 0.5 ? QStringLiteral("Inspiration") : QStringLiteral("Expiration"));
        return image;
    }
    if (movie == QLatin1String("bronchi")) {
        // The airways branching out generation by generation.
        image.fill(QColor(30, 20, 40));
        // Depth steps from 1 to 6 through the movie. With 12 frames, frames 0 and 1 show one
        // generation and frames 10 and 11 show six.
        const int depth = 1 + int(phase * 6);
        Anatomy::bronchialTree(p, QRectF(40, 10, 240, 190), depth);
        p.setPen(Qt::white);
        p.setFont(SlideCanvas::font(18, true));
        p.drawText(QRect(0, 205, 320, 30), Qt::AlignCenter,
                   QStringLiteral("Airway generation %1").arg(depth));
        return image;
    }
    // A phonogram: breath noise with crackles scrolling left past a cursor.
    image.fill(QColor(8, 24, 12));
    p.setPen(QPen(QColor(30, 70, 40), 1));
    for (int x = 0; x < 320; x += 20)
        p.drawLine(x, 0, x, 200);
    for (int y = 0; y <= 200; y += 20)
        p.drawLine(0, y, 320, y);
    QPolygonF trace;
    // Seed 7 rebuilds the same 960-sample signal on every call, so successive frames show one
    // continuous trace and only offset moves. Any movie name other than the two above reaches this
    // branch.
    Random random(7);
    std::vector<double> samples(640 + 320);
    for (double &sample : samples)
        sample = 0.15 * random.noise();
    // Crackles start at sample 30 and then follow every 47 to 86 samples. The at + 20 bound keeps
    // each 20-sample decaying burst inside the buffer.
    for (size_t at = 30; at + 20 < samples.size(); at += 47 + size_t(random.uniform() * 40)) {
        for (int k = 0; k < 20; ++k)
            samples[at + size_t(k)] += std::exp(-k / 5.0) * std::sin(k * 1.6) * 0.8;
    }
    // Offset stays below 640, so offset + x reaches at most sample 958 of 960. For example, frame
    // 5 of 20 gives phase 0.25 and offset 160.
    const int offset = int(phase * 640);
    for (int x = 0; x < 320; ++x)
        trace << QPointF(x, 100 - 90 * samples[size_t(offset + x)]);
    p.setPen(QPen(QColor(90, 255, 120), 1.5));
    p.drawPolyline(trace);
    p.setPen(QPen(QColor(255, 220, 80), 2));
    // The cursor stays fixed at the centre while the trace moves past it.
    p.drawLine(160, 0, 160, 200);
    p.setPen(Qt::white);
    p.setFont(SlideCanvas::font(16, true));
    p.drawText(QRect(0, 205, 320, 30), Qt::AlignCenter, QStringLiteral("Crackles, time-expanded"));
    return image;
}

} // namespace ProgramMedia
