#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

// The tiny always-on-top window whose "-" and "+" minimise and restore a
// window and the black backdrop behind it together: "Form88" beside the main
// window, "Form7" beside the editor.
class CompanionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompanionWindow(const QString &formName, QWidget *parent = nullptr);

    // The windows "-" and "+" act on: the window it keeps company and the
    // black backdrop.
    void setWindows(QWidget *window, QWidget *backdrop);

private:
    void minimiseWindows();
    void restoreWindows();
    QPushButton *makeButton(const QString &name, const QString &caption, int leftTwips);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_backdrop;
};
