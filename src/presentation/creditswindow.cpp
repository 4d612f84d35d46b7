/*
 * Runs the credits animation in a fixed-size frameless window. The first activation shows the
 * gradient panel and starts a single-shot panel timer. Its timeout shows the credit label and
 * starts the repeating line timer, which steps through the lines, cycling, until m_linesToShow
 * steps are done. It then stops both timers, closes the window, which is deleted on close, and
 * emits finished.
 */
#include "presentation/creditswindow.h"

#include "platform/twips.h"
#include "presentation/windowlook.h"

#include <QEvent>
#include <QLabel>

namespace {

QColor colourOf(int value)
{
    // Red is in the low byte: Red 255 gives (255, 0, 0) and Blue 16711680 gives (0, 0, 255).
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

CreditsWindow::CreditsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_panel(new QLabel(this))
    , m_credits(new QLabel(this))
{
    setObjectName(QStringLiteral("Credits"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowLook::setBackground(*this, QColor(0xC0, 0xC0, 0xC0));
    setFixedSize(Twips::toPixels(9705, 7215));

    m_panel->setObjectName(QStringLiteral("fxlblPanel"));
    m_panel->setGeometry(Twips::toPixels(0, 0, 9735, 7215));
    m_panel->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                          "stop:0 #fafafc, stop:1 #b4b8c4);"));
    m_panel->hide();

    m_credits->setObjectName(QStringLiteral("fxlblCredits"));
    m_credits->setGeometry(Twips::toPixels(510, 495, 8715, 6060));
    m_credits->setAlignment(Qt::AlignCenter);
    m_credits->setWordWrap(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(28);
    arial.setBold(true);
    m_credits->setFont(arial);
    // The first line is prepared in red while the label is still hidden.
    showLine(Red, lineText(0));
    m_credits->hide();

    WindowLook::centreOnScreen(*this);

    m_panelTimer.setSingleShot(true);
    m_panelTimer.setInterval(900);
    connect(&m_panelTimer, &QTimer::timeout, this, &CreditsWindow::panelPass);
    m_lineTimer.setInterval(1800);
    connect(&m_lineTimer, &QTimer::timeout, this, [this] {
        if (m_linesShown >= m_linesToShow) {
            finish();
            return;
        }
        ++m_linesShown;
        nextLine();
    });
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
    // Any index outside 0 to LineCount - 1 gives an empty string.
    return line >= 0 && line < LineCount ? lines[line] : QString();
}

int CreditsWindow::lineColour(int line)
{
    return line % 2 == 0 ? Red : Blue;
}

void CreditsWindow::setPace(int panelMilliseconds, int lineMilliseconds, int linesShown)
{
    m_panelTimer.setInterval(panelMilliseconds);
    m_lineTimer.setInterval(lineMilliseconds);
    m_linesToShow = linesShown;
}

void CreditsWindow::changeEvent(QEvent *event)
{
    // The run begins when the window becomes active, not merely when it is shown.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
    QWidget::changeEvent(event);
}

void CreditsWindow::activate()
{
    m_panel->show();
    // The run starts once; a later activation only brings the panel back.
    if (!m_panelTimer.isActive() && !m_lineTimer.isActive() && m_credits->isHidden())
        m_panelTimer.start();
}

void CreditsWindow::panelPass()
{
    m_credits->show();
    m_credits->raise();
    m_lineTimer.start();
}

void CreditsWindow::nextLine()
{
    m_creditLine = m_creditLine == LineCount - 1 ? 0 : m_creditLine + 1;
    showLine(lineColour(m_creditLine), lineText(m_creditLine));
}

void CreditsWindow::showLine(int colour, const QString &text)
{
    // The colour goes on before the text, so no line shows in the colour of
    // the one before.
    m_creditColour = colour;
    m_credits->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colourOf(colour).name()));
    m_credits->setText(text);
}

void CreditsWindow::finish()
{
    m_lineTimer.stop();
    m_panelTimer.stop();
    // WA_DeleteOnClose deletes the window later, so the signal is still emitted from a live
    // object.
    close();
    emit finished();
}
