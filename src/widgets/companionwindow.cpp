/*
 * Builds a small tool window that stays on top, filled with the palette's text colour, holding a
 * "-" and a "+" button. setWindows names the window and backdrop they act on, held by QPointer so
 * a destroyed one is simply skipped. Minimising sends both down; restoring shows the backdrop
 * first, then brings the window back over it.
 */
#include "widgets/companionwindow.h"
#include "widgets/companionwindownames.h"

#include "platform/twips.h"
#include "platform/windowsystem.h"

#include <QPushButton>

CompanionWindow::CompanionWindow(const QString &formName, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(formName);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::WindowText));
    setPalette(colours);
    setGeometry(Twips::toPixels(45, 45, 570, 210));
    // Fixed at the size just set, so the window cannot be resized.
    setFixedSize(size());

    connect(makeButton(CompanionWindowNames::MinimiseButton, QStringLiteral("-"), 30), &QPushButton::clicked,
            this, &CompanionWindow::minimiseWindows);
    connect(makeButton(CompanionWindowNames::RestoreButton, QStringLiteral("+"), 300), &QPushButton::clicked,
            this, &CompanionWindow::restoreWindows);
}

void CompanionWindow::setWindows(QWidget *window, QWidget *backdrop)
{
    // A null window or backdrop is allowed; the buttons then leave that one alone.
    m_window = window;
    m_backdrop = backdrop;
    if (window)
        WindowSystem::keepAbove(*this, *window);
}

QPushButton *CompanionWindow::makeButton(const QString &name, const QString &caption, int leftTwips)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(Twips::toPixels(leftTwips, 15, 255, 195));
    // Each button gets a bold 9.75-point face by this name.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    button->setFont(font);
    return button;
}

void CompanionWindow::minimiseWindows()
{
    if (m_window)
        m_window->showMinimized();
    if (m_backdrop)
        m_backdrop->showMinimized();
}

void CompanionWindow::restoreWindows()
{
    // The backdrop is shown before the window is raised, so the window ends up above it.
    if (m_backdrop)
        WindowSystem::showFilling(*m_backdrop);
    if (m_window) {
        m_window->showNormal();
        m_window->raise();
    }
}
