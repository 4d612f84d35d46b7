#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

// Calls a function once, as soon as a window has first reached the screen:
// its window is exposed and the first picture of it has been handed to the
// display. Someone timing the program's start learns from it when the
// lecturer could first see the window.
class FirstExposureWatch : public QObject
{
    Q_OBJECT

public:
    // `window` must have its window on the platform already (it has been
    // shown or created). The watch belongs to the window.
    FirstExposureWatch(QWidget &window, std::function<void()> exposed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    QPointer<QWindow> m_handle;
    std::function<void()> m_exposed;
};
