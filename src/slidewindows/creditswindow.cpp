/*
 * Runs the credits: a fixed-size grey window, centred, with a panel label, a credits label and a
 * corner button. When the window becomes active the panel shows and animates by itself. The
 * panel's first pass starts the credits label, each credits pass moves to the next line, and the
 * end of its run closes the window and emits finished.
 */
#include "slidewindows/creditswindow.h"

#include "widgets/effectlabel.h"
#include "platform/twips.h"
#include "platform/screenplacement.h"
#include "slidewindows/windowlook.h"

#include <QEvent>
#include <QPushButton>

namespace {

// Length of the panel's sweep and of each credit line's pass, as setPace takes them.
constexpr int PanelPassMilliseconds = 900;
constexpr int LinePassMilliseconds = 1800;
// Two rounds of the lines after the title.
constexpr int LinesShown = 2 * CreditsWindow::LineCount;

} // namespace

CreditsWindow::CreditsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_panel(new EffectLabel(this))
    , m_credits(new EffectLabel(this))
    , m_lectureRecord(new QPushButton(QStringLiteral("Lecture Record…"), this))
{
    setObjectName(QStringLiteral("Credits"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowLook::setBackground(*this, QColor(0xC0, 0xC0, 0xC0));
    setFixedSize(Twips::toPixels(9705, 7215));

    m_panel->setObjectName(QStringLiteral("fxlblPanel"));
    m_panel->setGeometry(Twips::toPixels(0, 0, 9735, 7215));
    m_panel->setBackColor(0xC0C0C0);
    m_panel->setBackStyle(3);
    m_panel->hide();
    // The panel sweeps in by itself once it is shown.
    m_panel->setAutoAnimate(true);
    connect(m_panel, &EffectLabel::animationPass, this, &CreditsWindow::panelPass);

    m_credits->setObjectName(QStringLiteral("fxlblCredits"));
    m_credits->setGeometry(Twips::toPixels(510, 495, 8715, 6060));
    m_credits->setFontName(QStringLiteral("Arial"));
    m_credits->setFont3D(5);
    m_credits->setTransparent(true);
    m_credits->setAlignment(6);
    showLine(0);
    m_credits->hide();
    connect(m_credits, &EffectLabel::animationPass, this, &CreditsWindow::nextLine);
    connect(m_credits, &EffectLabel::animationFinished, this, &CreditsWindow::finish);

    // Made after the labels, so it stays above them in the corner.
    m_lectureRecord->setObjectName(QStringLiteral("lectureRecord"));
    m_lectureRecord->adjustSize();
    // adjustSize comes first so that width() and height() are the button's own; it then sits 8
    // pixels in from the bottom-right corner.
    m_lectureRecord->move(width() - m_lectureRecord->width() - 8, height() - m_lectureRecord->height() - 8);
    connect(m_lectureRecord, &QPushButton::clicked, this, &CreditsWindow::lectureRecordRequested);

    // With LineCount 6, linesShown is 12, so the credits label gets 13 passes: the title's, then
    // one for each of twelve line changes.
    setPace(PanelPassMilliseconds, LinePassMilliseconds, LinesShown);
    ScreenPlacement::centre(*this);
}

QString CreditsWindow::lineText(int line)
{
    static const QString lines[LineCount] = {
        QStringLiteral("Roverodav Ozazevo dud Edovozez"),
        QStringLiteral("Dr. Ilse Marrow, MB ChB, MD, FRCP"),
        QStringLiteral("Director of Academics"),
        QStringLiteral("May 1998"),
        QStringLiteral("Hallam Vale School of Medicine"),
        QStringLiteral("Education Department"),
    };
    // Any line outside 0 to LineCount - 1 gives an empty string.
    return line >= 0 && line < LineCount ? lines[line] : QString();
}

int CreditsWindow::lineColour(int line)
{
    return line % 2 == 0 ? Red : Blue;
}

void CreditsWindow::setPace(int panelMilliseconds, int lineMilliseconds, int linesShown)
{
    m_panel->setPassDuration(panelMilliseconds);
    m_credits->setPassDuration(lineMilliseconds);
    // A line comes between two passes: the title's pass, then one per line.
    m_credits->setPasses(linesShown + 1);
}

int CreditsWindow::creditColour() const
{
    return m_credits->foreColor();
}

void CreditsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
    QWidget::changeEvent(event);
}

void CreditsWindow::activate()
{
    m_panel->show();
}

void CreditsWindow::panelPass()
{
    // Turned off at the panel's first pass so that the panel sweeps only once while the credits
    // run.
    m_panel->setAutoAnimate(false);
    m_credits->show();
    m_credits->raise();
    m_credits->startAnimation();
}

void CreditsWindow::nextLine()
{
    // After the last line it wraps to 0, so the second round starts again from the title.
    m_creditLine = m_creditLine == LineCount - 1 ? 0 : m_creditLine + 1;
    showLine(m_creditLine);
}

void CreditsWindow::showLine(int line)
{
    // The colour goes on before the text, so no line shows in the colour of
    // the one before.
    m_credits->setForeColor(lineColour(line));
    m_credits->setCaption(lineText(line));
}

void CreditsWindow::finish()
{
    // With WA_DeleteOnClose set, close only schedules the deletion, so the signal still comes from
    // a live window.
    close();
    emit finished();
}
