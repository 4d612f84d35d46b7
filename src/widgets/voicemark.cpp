/*
 * Draws a fixed-height recording mark: a red dot or pause bars, a level bar, and the time recorded
 * so far. setLevel clamps the level and stores the seconds. setPaused empties the bar until the
 * next setLevel. Each setter repaints.
 */
#include "widgets/voicemark.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int Height = 24;
constexpr int BarWidth = 60;
// Above this the voice is near overload and the bar turns red.
constexpr float LoudLevel = 0.9f;
} // namespace

VoiceMark::VoiceMark(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VoiceMark"));
    // paintEvent fills the whole rectangle, so Qt can skip clearing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(QStringLiteral("Your voice is being recorded (M pauses and resumes)"));
}

void VoiceMark::setLevel(float level, double recordedSeconds)
{
    // The level is clamped to 0..1, so 1.4 draws a full, red bar.
    m_level = std::clamp(level, 0.0f, 1.0f);
    m_seconds = recordedSeconds;
    update();
}

void VoiceMark::setPaused(bool paused)
{
    m_paused = paused;
    if (paused)
        m_level = 0.0f;
    update();
}

QString VoiceMark::timeText(double seconds)
{
    // Negative times count as zero and fractions are dropped. For example, 3723.9 becomes 3723,
    // which shows as "1:02:03".
    const qint64 whole = std::max<qint64>(0, qint64(std::floor(seconds)));
    const qint64 hours = whole / 3600;
    const qint64 minutes = whole / 60 % 60;
    const QString secondsText = QStringLiteral("%1").arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(secondsText);
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(secondsText);
}

QSize VoiceMark::sizeHint() const
{
    // The width leaves room for the dot's square, the bar, the widest short time "0:00:00", and 16
    // px of gaps.
    return QSize(Height + BarWidth + fontMetrics().horizontalAdvance(QStringLiteral("0:00:00")) + 16, Height);
}

void VoiceMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(32, 32, 32));
    // The dot, or the pause bars, sit 4 px inside the 24 px square at the left.
    const QRectF dot(4, 4, Height - 8, Height - 8);
    if (m_paused) {
        const qreal bar = dot.width() / 3;
        painter.fillRect(QRectF(dot.left(), dot.top(), bar, dot.height()), Qt::lightGray);
        painter.fillRect(QRectF(dot.right() - bar, dot.top(), bar, dot.height()), Qt::lightGray);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 30, 30));
        painter.drawEllipse(dot);
    }
    // The track starts right after the dot's square and is 8 px high, centred vertically.
    const QRectF track(Height, 8, BarWidth, Height - 16);
    painter.fillRect(track, QColor(70, 70, 70));
    // The filled part is the level's share of 60 px, drawn red from LoudLevel upwards.
    painter.fillRect(QRectF(track.topLeft(), QSizeF(track.width() * m_level, track.height())),
                     m_level >= LoudLevel ? QColor(230, 30, 30) : QColor(60, 200, 60));
    painter.setPen(Qt::white);
    // The time is drawn in whatever width is left after a 6 px gap to the right of the track.
    painter.drawText(QRectF(track.right() + 6, 0, width() - track.right() - 6, Height), Qt::AlignVCenter | Qt::AlignLeft,
                     timeText(m_seconds));
}
