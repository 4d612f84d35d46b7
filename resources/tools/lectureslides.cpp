/*
 * Paints the lecture's slides as QImages, with one function per slide, looked up by name in
 * LectureSlide(). Most slides build a SlideCanvas with a title and a number, draw through its
 * helpers (bullets, callouts, text, waveforms) or directly with its painter, and end with
 * finish(), which hands back the image. The title slide and the text background instead paint
 * their own RGB32 image of the same size. Anatomy drawings are placed by passing each one a
 * rectangle, and the stethoscope's returned points anchor callouts.
 */
#include "lectureslides.h"

#include "anatomy.h"
#include "slidecanvas.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace {
// One full turn in radians, so sin(Tau * f * t) completes f cycles per unit of t.
constexpr double Tau = 2 * std::numbers::pi;

QImage titleSlide()
{
    // RGB32 has no alpha channel. The gradient fill below covers every pixel before anything else
    // is drawn.
    QImage image(SlideCanvas::Width, SlideCanvas::Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs diagonally, from navy at the top left to teal at the bottom right.
    QLinearGradient sky(0, 0, SlideCanvas::Width, SlideCanvas::Height);
    sky.setColorAt(0, SlideCanvas::Navy);
    sky.setColorAt(1, SlideCanvas::Teal);
    p.fillRect(image.rect(), sky);
    Anatomy::stethoscope(p, QRectF(500, 150, 260, 330), QColor(230, 80, 70));
    p.setPen(Qt::white);
    p.setFont(SlideCanvas::font(54, true));
    // Word wrap splits the title over lines within its 480 px box.
    p.drawText(QRect(50, 140, 480, 150), Qt::TextWordWrap, QStringLiteral("Auscultation of the Chest"));
    p.setFont(SlideCanvas::font(22, false, true));
    p.drawText(QRect(50, 300, 460, 80), Qt::TextWordWrap,
               QStringLiteral("Breath sounds, added sounds and vocal resonance"));
    p.setPen(QColor(200, 230, 230));
    p.setFont(SlideCanvas::font(20));
    p.drawText(QRect(50, 440, 700, 30), QStringLiteral("Lecture 4  \u00b7  Respiratory Medicine, Year 3"));
    p.drawText(QRect(50, 475, 700, 30), QStringLiteral("Dr Helena Marsh, Consultant Chest Physician"));
    return image;
}

QImage outlineSlide()
{
    SlideCanvas s(QStringLiteral("Today"), 2);
    s.bullets({QStringLiteral("The stethoscope and how to listen"), QStringLiteral("Where to listen on the chest"),
               QStringLiteral("Normal breath sounds"), QStringLiteral("Crackles: fine and coarse"),
               QStringLiteral("Wheezes, stridor and rhonchi"), QStringLiteral("Pleural rub"),
               QStringLiteral("Vocal resonance"), QStringLiteral("A case to finish")},
              QRect(70, 125, 660, 420), 24);
    return s.finish();
}

QImage stethoscopeSlide()
{
    SlideCanvas s(QStringLiteral("The stethoscope"), 3);
    // The returned points are used as the second point of each callout, so the labels follow the
    // drawing if its rectangle moves. The diaphragm label is shifted 30 px left and 10 px down
    // from the chest piece.
    const auto parts = Anatomy::stethoscope(s.painter(), QRectF(260, 120, 300, 400), QColor(40, 70, 140));
    s.callout(QPoint(560, 150), parts.earTips.toPoint(), QStringLiteral("Ear tips point forwards"));
    s.callout(QPoint(250, 360), parts.tubing.toPoint(), QStringLiteral("Tubing: short, thick"));
    s.callout(QPoint(250, 520), parts.chestPiece.toPoint() + QPoint(-30, 10), QStringLiteral("Diaphragm: high pitch"));
    s.callout(QPoint(610, 430), parts.bell.toPoint(), QStringLiteral("Bell: low pitch"));
    return s.finish();
}

QImage sitesSlide()
{
    SlideCanvas s(QStringLiteral("Where to listen"), 4);
    QPainter &p = s.painter();
    const QRectF body(90, 120, 360, 420);
    Anatomy::torso(p, body);
    // Paired sites, compared side to side from the apices down.
    const QPointF sites[] = {{0.3, 0.16}, {0.28, 0.33}, {0.26, 0.52}, {0.14, 0.7}};
    int number = 1;
    for (const QPointF &site : sites) {
        for (const int side : {0, 1}) {
            // Sites are given as fractions of the body rectangle for one side, and the other side
            // mirrors x as 1 − x. Site (0.3, 0.16) lands at (198, 187.2) and its pair at (342,
            // 187.2).
            const double x = side ? 1.0 - site.x() : site.x();
            const QPointF at(body.left() + x * body.width(), body.top() + site.y() * body.height());
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(SlideCanvas::Accent);
            p.drawEllipse(at, 15, 15);
            p.setFont(SlideCanvas::font(16, true));
            // The left site gets number and the right site number + 1, so the pairs read 1–2, 3–4,
            // 5–6 and 7–8.
            p.drawText(QRectF(at.x() - 15, at.y() - 15, 30, 30), Qt::AlignCenter, QString::number(number + side));
        }
        number += 2;
    }
    s.bullets({QStringLiteral("Listen in pairs: 1 with 2, 3 with 4 ..."), QStringLiteral("Apices to bases"),
               QStringLiteral("Then the back and the axillae"), QStringLiteral("Ask for slow deep breaths"),
               QStringLiteral("Through the mouth")},
              QRect(480, 150, 300, 360), 19);
    return s.finish();
}

QImage airwaysSlide()
{
    SlideCanvas s(QStringLiteral("Where the sounds come from"), 5);
    QPainter &p = s.painter();
    // The callout targets are fixed points chosen against this lung rectangle, so they must be
    // moved with it.
    Anatomy::lungs(p, QRectF(70, 130, 420, 400), 0.8, QColor(240, 180, 180));
    s.callout(QPoint(560, 150), QPoint(280, 150), QStringLiteral("Trachea: harsh, loud"));
    s.callout(QPoint(560, 250), QPoint(320, 255), QStringLiteral("Main bronchi"));
    s.callout(QPoint(560, 350), QPoint(400, 330), QStringLiteral("Small airways"));
    s.callout(QPoint(560, 450), QPoint(430, 420), QStringLiteral("Lung: filters high pitches"));
    s.text(QRect(566, 490, 220, 60), QStringLiteral("Turbulent flow in large airways, heard through lung tissue"),
           15, Qt::AlignLeft, SlideCanvas::Ink);
    return s.finish();
}

// The classic sketch of a breath sound: inspiration rising, expiration
// falling, line thickness for loudness, a gap where the phases pause.
void breathDiagram(QPainter &p, const QRectF &area, double inspiration, double expiration, double gap,
                   double loudness)
{
    // The width is shared in proportion to the phases and the gap. For Bronchial (1, 1.5, 0.3)
    // over 170 px, one unit is about 60.7 px, so inspiration takes 61 px, the gap 18 px and
    // expiration 91 px.
    const double unit = area.width() / (inspiration + expiration + gap);
    const QPointF start(area.left(), area.bottom());
    const QPointF peak(area.left() + inspiration * unit, area.top());
    // Loudness thickens the pen: loudness 0 gives 2 px, and loudness 1 gives 6 px in inspiration
    // and 7 px in expiration.
    p.setPen(QPen(SlideCanvas::Navy, 2 + 4 * loudness, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(start, peak);
    const QPointF expStart(peak.x() + gap * unit, area.top());
    p.setPen(QPen(SlideCanvas::Teal, 2 + 5 * loudness, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(expStart, QPointF(expStart.x() + expiration * unit, area.bottom()));
}

QImage normalSoundsSlide()
{
    SlideCanvas s(QStringLiteral("Normal breath sounds"), 6);
    QPainter &p = s.painter();
    struct Row
    {
        const char *name;
        const char *where;
        const char *ratio;
        double inspiration, expiration, gap, loudness;
    };
    // Each row's numbers go straight to breathDiagram: inspiration, expiration, gap and loudness.
    const Row rows[] = {
        {"Tracheal", "Over the trachea", "1 : 1", 1, 1, 0.2, 1.0},
        {"Bronchial", "Manubrium", "1 : 3", 1, 1.5, 0.3, 0.8},
        {"Broncho-vesicular", "1st, 2nd spaces", "1 : 1", 1, 1, 0, 0.5},
        {"Vesicular", "Most of the lungs", "3 : 1", 1, 0.35, 0, 0.2},
    };
    const int columns[] = {40, 270, 470, 580};
    int y = 115;
    p.setFont(SlideCanvas::font(17, true));
    p.setPen(SlideCanvas::Teal);
    // The headings use the same x positions as the row cells below them.
    for (const auto &[x, heading] : {std::pair{columns[0], "Sound"}, {columns[1], "Heard over"},
                                     {columns[2], "I : E"}, {columns[3], "Pattern"}})
        p.drawText(QRect(x, y, 200, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(heading));
    // Rows start 40 px under the headings. Each row begins with a separator line at its top.
    y += 40;
    for (const Row &row : rows) {
        p.setPen(QPen(QColor(210, 210, 210), 1));
        p.drawLine(40, y, 760, y);
        s.text(QRect(columns[0], y, 230, 95), QString::fromLatin1(row.name), 20, Qt::AlignVCenter, SlideCanvas::Ink, true);
        s.text(QRect(columns[1], y, 190, 95), QString::fromLatin1(row.where), 17, Qt::AlignVCenter);
        s.text(QRect(columns[2], y, 100, 95), QString::fromLatin1(row.ratio), 20, Qt::AlignVCenter);
        breathDiagram(p, QRectF(columns[3], y + 20, 170, 55), row.inspiration, row.expiration, row.gap, row.loudness);
        // Rows step 100 px while their cells are 95 px tall, so the fourth row ends at 550.
        y += 100;
    }
    return s.finish();
}

QImage cracklesSlide()
{
    SlideCanvas s(QStringLiteral("Crackles"), 7);
    // Returns a curve of t for waveform(): silent until t = 0.15, then a sine at the given
    // frequency under an exponential decay. The fine crackle (9, 0.05) decays about three times
    // faster than the coarse one (3.5, 0.16).
    auto crackle = [](double frequency, double decay) {
        return [=](double t) {
            const double at = t - 0.15;
            return at < 0 ? 0.0 : std::exp(-at / decay) * std::sin(Tau * frequency * at);
        };
    };
    s.text(QRect(40, 115, 340, 30), QStringLiteral("Fine: brief, high pitched"), 20, Qt::AlignLeft, SlideCanvas::Navy, true);
    s.waveform(QRect(40, 150, 340, 120), crackle(9, 0.05), SlideCanvas::Navy);
    s.text(QRect(420, 115, 340, 30), QStringLiteral("Coarse: longer, low pitched"), 20, Qt::AlignLeft, SlideCanvas::Accent, true);
    s.waveform(QRect(420, 150, 340, 120), crackle(3.5, 0.16), SlideCanvas::Accent);
    s.text(QRect(40, 290, 720, 30), QStringLiteral("Timing within inspiration"), 20, Qt::AlignLeft, SlideCanvas::Ink, true);
    QPainter &p = s.painter();
    struct Timing
    {
        const char *name;
        double from, to;
        const char *meaning;
    };
    const Timing timings[] = {{"Early", 0.0, 0.35, "airways disease, COPD"},
                              {"Mid", 0.3, 0.7, "bronchiectasis"},
                              {"Late", 0.6, 1.0, "fibrosis, oedema"}};
    int y = 330;
    for (const Timing &t : timings) {
        s.text(QRect(40, y, 90, 40), QString::fromLatin1(t.name), 18, Qt::AlignVCenter);
        p.setPen(QPen(QColor(180, 180, 180), 2));
        p.drawLine(140, y + 30, 440, y + 30);
        p.setPen(QPen(SlideCanvas::Accent, 3));
        for (int i = 0; i < 7; ++i) {
            // Seven ticks sit at the centres of seven equal slices of [from, to], mapped onto the
            // 300 px line that starts at x = 140. For Early (0, 0.35) the ticks run from x = 147.5
            // to x = 237.5.
            const double x = 140 + 300 * (t.from + (t.to - t.from) * (i + 0.5) / 7);
            p.drawLine(QPointF(x, y + 30), QPointF(x, y + 8));
        }
        s.text(QRect(470, y, 300, 40), QString::fromLatin1(t.meaning), 18, Qt::AlignVCenter);
        // Rows are 60 px apart from y = 330, so the third row ends at 490, above the note at 510.
        y += 60;
    }
    s.text(QRect(40, 510, 720, 40), QStringLiteral("Insp 0 \u2192 1: fraction of inspiration"), 14,
           Qt::AlignLeft, Qt::gray);
    return s.finish();
}

QImage wheezeSlide()
{
    SlideCanvas s(QStringLiteral("Wheezes, stridor, rhonchi"), 8);
    s.text(QRect(40, 115, 340, 30), QStringLiteral("Wheeze: a sustained tone"), 20, Qt::AlignLeft, SlideCanvas::Navy, true);
    // Fourteen cycles per unit of t at constant amplitude. The rhonchus beside it mixes 4 and 12
    // cycles.
    s.waveform(QRect(40, 150, 340, 110), [](double t) { return 0.8 * std::sin(Tau * 14 * t); }, SlideCanvas::Navy);
    s.text(QRect(420, 115, 340, 30), QStringLiteral("Rhonchus: low, snoring"), 20, Qt::AlignLeft, SlideCanvas::Accent, true);
    s.waveform(QRect(420, 150, 340, 110),
               [](double t) { return 0.5 * std::sin(Tau * 4 * t) + 0.3 * std::sin(Tau * 12 * t + 1); },
               SlideCanvas::Accent);
    QPainter &p = s.painter();
    // Pitch against time: one line for a monophonic wheeze, several for a polyphonic one.
    const QRectF mono(60, 320, 300, 160), poly(440, 320, 300, 160);
    // Both charts get the same axes, drawn along the bottom edge and the left edge.
    for (const QRectF &chart : {mono, poly}) {
        p.setPen(QPen(SlideCanvas::Ink, 2));
        p.drawLine(chart.bottomLeft(), chart.bottomRight());
        p.drawLine(chart.bottomLeft(), chart.topLeft());
    }
    p.setPen(QPen(SlideCanvas::Navy, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(mono.left() + 40, mono.top() + 80), QPointF(mono.right() - 30, mono.top() + 95));
    for (int tone = 0; tone < 4; ++tone) {
        const double y = poly.top() + 25 + tone * 33;
        p.drawLine(QPointF(poly.left() + 40, y), QPointF(poly.right() - 30, y + 8));
    }
    s.text(QRect(60, 485, 300, 30), QStringLiteral("Monophonic: one airway"), 17, Qt::AlignCenter);
    s.text(QRect(440, 485, 300, 30), QStringLiteral("Polyphonic: many airways"), 17, Qt::AlignCenter);
    s.text(QRect(60, 290, 300, 30), QStringLiteral("pitch"), 14, Qt::AlignLeft, Qt::gray);
    s.text(QRect(440, 290, 300, 30), QStringLiteral("pitch"), 14, Qt::AlignLeft, Qt::gray);
    return s.finish();
}

QImage rubSlide()
{
    SlideCanvas s(QStringLiteral("Pleural friction rub"), 9);
    QPainter &p = s.painter();
    // Chest wall, parietal and visceral pleura with rough inflamed surfaces.
    const QRectF wall(60, 130, 120, 380);
    p.fillRect(wall, QColor(230, 200, 180));
    // Five pale rib blocks 75 px apart sit over the chest wall.
    for (int rib = 0; rib < 5; ++rib)
        p.fillRect(QRectF(70, 150 + rib * 75, 70, 40), QColor(245, 240, 225));
    auto rough = [&](double x, const QColor &colour) {
        // The edge zigzags 6 px either side of x every 10 px from y = 130 to y = 510. Because (y /
        // 10) % 2 is odd at y = 130 for both calls, the two edges zigzag in step.
        QPainterPath edge(QPointF(x, 130));
        for (int y = 130; y <= 510; y += 10)
            edge.lineTo(x + ((y / 10) % 2 ? 6 : -6), y);
        p.setPen(QPen(colour, 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(edge);
    };
    rough(190, SlideCanvas::Accent);
    rough(210, QColor(200, 90, 60));
    // The lung fill starts at x = 222, just past the visceral edge's widest point of 216 plus half
    // of its 4 px pen.
    p.fillRect(QRectF(222, 130, 160, 380), QColor(240, 180, 180));
    s.callout(QPoint(420, 170), QPoint(190, 200), QStringLiteral("Parietal pleura"));
    s.callout(QPoint(420, 260), QPoint(212, 290), QStringLiteral("Visceral pleura"));
    s.callout(QPoint(420, 350), QPoint(300, 380), QStringLiteral("Lung"));
    s.bullets({QStringLiteral("Creaking, like new leather"), QStringLiteral("In both phases"),
               QStringLiteral("Not cleared by a cough")},
              QRect(430, 400, 350, 130), 19);
    return s.finish();
}

QImage voiceSlide()
{
    SlideCanvas s(QStringLiteral("Vocal resonance"), 10);
    struct Test
    {
        const char *name;
        const char *say;
        const char *over;
    };
    const Test tests[] = {
        {"Bronchophony", "\u201cninety-nine\u201d", "heard loud and clear"},
        {"Egophony", "\u201cee\u201d", "sounds like \u201cay\u201d"},
        {"Whispered pectoriloquy", "whispered \u201cone, two, three\u201d", "words made out"},
    };
    int y = 130;
    for (const Test &t : tests) {
        QPainter &p = s.painter();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(232, 242, 242));
        // Boxes are 110 px tall on a 130 px step from y = 130, so the three boxes end at 500.
        p.drawRoundedRect(QRectF(40, y, 720, 110), 12, 12);
        // These strings hold curly quotes, so they are read with fromUtf8. The other slides' plain
        // ASCII tables use fromLatin1.
        s.text(QRect(60, y + 10, 680, 35), QString::fromUtf8(t.name), 24, Qt::AlignLeft, SlideCanvas::Navy, true);
        s.text(QRect(60, y + 55, 330, 40), QStringLiteral("Patient says ") + QString::fromUtf8(t.say), 18);
        s.text(QRect(400, y + 55, 350, 40), QStringLiteral("Over consolidation: ") + QString::fromUtf8(t.over), 18,
               Qt::AlignLeft, SlideCanvas::Accent);
        y += 130;
    }
    return s.finish();
}

QImage caseSlide()
{
    SlideCanvas s(QStringLiteral("A case"), 11);
    s.bullets({QStringLiteral("Man of 68, breathless on exertion for two years"), QStringLiteral("Dry cough, finger clubbing"),
               QStringLiteral("Saturation 93 % on air")},
              QRect(40, 120, 420, 200), 18);
    // A chest film: dark field, pale lungs with a fine net at the bases.
    QPainter &p = s.painter();
    const QRectF film(480, 120, 280, 330);
    p.fillRect(film, QColor(20, 20, 24));
    // The lungs are drawn fully inflated inside the film, inset 20 px on each side and 30 px at
    // the bottom.
    Anatomy::lungs(p, film.adjusted(20, 20, -20, -30), 1.0, QColor(70, 70, 80));
    p.setPen(QPen(QColor(170, 170, 170), 1));
    // Fourteen X marks, 15 px apart, fill a band from 130 to 60 px above the film's bottom. Each X
    // is two crossing strokes 12 px wide.
    for (int i = 0; i < 14; ++i) {
        const double x = film.left() + 40 + i * 15;
        p.drawLine(QPointF(x, film.bottom() - 130), QPointF(x + 12, film.bottom() - 60));
        p.drawLine(QPointF(x + 12, film.bottom() - 130), QPointF(x, film.bottom() - 60));
    }
    s.text(QRect(480, 455, 280, 30), QStringLiteral("Chest film, PA"), 14, Qt::AlignCenter, Qt::gray);
    s.text(QRect(40, 360, 420, 120), QStringLiteral("What will you hear at the bases? Listen to \u201cVelcro Crackles\u201d on the board."),
           22, Qt::AlignLeft, SlideCanvas::Accent, true);
    return s.finish();
}

QImage questionsSlide()
{
    SlideCanvas s(QStringLiteral("Questions?"), 13);
    Anatomy::stethoscope(s.painter(), QRectF(60, 130, 250, 360), SlideCanvas::Accent);
    s.bullets({QStringLiteral("Practise on each other"), QStringLiteral("Replay the breath sounds board"),
               QStringLiteral("Describe: timing, pitch, where")},
              QRect(360, 170, 420, 250), 21);
    return s.finish();
}

// The text slide's background: a quiet gradient with faint lungs.
QImage textBackground()
{
    QImage image(SlideCanvas::Width, SlideCanvas::Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, SlideCanvas::Height);
    shade.setColorAt(0, QColor(16, 32, 64));
    shade.setColorAt(1, QColor(10, 80, 90));
    p.fillRect(image.rect(), shade);
    // Opacity affects only what is drawn after it, so the lungs are faded while the gradient
    // beneath stays opaque.
    p.setOpacity(0.25);
    Anatomy::lungs(p, QRectF(150, 60, 500, 480), 0.6, QColor(120, 170, 200));
    return image;
}
} // namespace

QImage LectureSlide(const QString &name)
{
    // Built on the first call. Each name maps to a function, so only the requested slide is
    // painted.
    static const std::map<QString, std::function<QImage()>> slides{
        {QStringLiteral("title"), titleSlide},         {QStringLiteral("outline"), outlineSlide},
        {QStringLiteral("stethoscope"), stethoscopeSlide}, {QStringLiteral("sites"), sitesSlide},
        {QStringLiteral("airways"), airwaysSlide},     {QStringLiteral("normal"), normalSoundsSlide},
        {QStringLiteral("crackles"), cracklesSlide},   {QStringLiteral("wheeze"), wheezeSlide},
        {QStringLiteral("rub"), rubSlide},             {QStringLiteral("voice"), voiceSlide},
        {QStringLiteral("case"), caseSlide},           {QStringLiteral("questions"), questionsSlide},
        {QStringLiteral("textback"), textBackground},
    };
    const auto slide = slides.find(name);
    // An unknown name returns a null QImage rather than any slide.
    return slide == slides.end() ? QImage() : slide->second();
}
