#pragma once

#include <QWidget>

class SharedState;

// The main window, "Form3": black, 6990 x 4695 twips, centred on the screen
// each time it loads.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(SharedState &state, QWidget *parent = nullptr);

    // The load steps: run whenever the window is shown anew.
    void load();

private:
    void centreOnScreen();

    SharedState &m_state;
};
