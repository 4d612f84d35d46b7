#pragma once

#include "presentation/inkkeeper.h"

#include <QObject>

class DialogService;
class QAction;
class QMenu;
class QWidget;
class SharedState;

// Show -> Drawings: what the next lecture does with the drawings kept
// beside the slides (keep them, the default, or start clean), and clearing
// them for good after asking.
class DrawingsMenu : public QObject
{
    Q_OBJECT

public:
    DrawingsMenu(QMenu &showMenu, SharedState &state, DialogService &dialogs, QWidget &window);

    // The choice for the lecture starting now. It holds for that lecture
    // only: the next keeps the drawings again unless chosen otherwise.
    InkKeeper::Start takeLectureStart();

private:
    void clearDrawings();

    SharedState &m_state;
    DialogService &m_dialogs;
    QWidget &m_window;
    QAction *m_keepDrawings = nullptr;
};
