#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

// "Form88": the tiny always-on-top window whose "-" and "+" minimise and
// restore the main window (and the backdrop behind it) together.
class CompanionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompanionWindow(QWidget *parent = nullptr);

    // The windows "-" and "+" act on: the main window and the black backdrop.
    void setWindows(QWidget *mainWindow, QWidget *backdrop);

private:
    void minimiseWindows();
    void restoreWindows();
    QPushButton *makeButton(const QString &name, const QString &caption, int leftTwips);

    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_backdrop;
};
