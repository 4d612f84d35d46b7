#pragma once

#include <QWidget>

class Presentation;
class QPushButton;

// The row of buttons under the current slide for a lecturer at the laptop
// rather than the keys: the pens, their width, taking back a stroke, a
// blank page and the way back after a jump.
class BoardButtons : public QWidget
{
    Q_OBJECT

public:
    BoardButtons(Presentation &presentation, QWidget *parent);

    // Follows the pen's width and whether there is a jump to go back to.
    void refresh();

private:
    QPushButton *addButton(const char *name, const QString &caption, const QString &toolTip);

    Presentation &m_presentation;
    QPushButton *m_thickPen = nullptr;
    QPushButton *m_jumpBack = nullptr;
};
