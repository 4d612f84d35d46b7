#pragma once

#include <QObject>
#include <QPointer>

class Backdrop;
class QKeyEvent;
class QWidget;
class ShowEditor;

// The keys of the editor window's file list and name box: full stop and
// comma put the backdrop behind or in front of the program's windows,
// Enter appends the pick, s and space ask for the enlarged preview, and
// undo and redo act on the slide list rather than on a box's own text.
class MooseKeys : public QObject
{
    Q_OBJECT

public:
    // backdrop may be null; focus: where the keyboard goes after a key
    // that acted.
    MooseKeys(ShowEditor &editor, Backdrop *backdrop, QWidget &focus, QObject *parent = nullptr);

    // Hears the keys typed into the widget.
    void watch(QWidget &widget);

signals:
    void enlargedPreviewRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(const QKeyEvent &event);

    ShowEditor &m_editor;
    QPointer<Backdrop> m_backdrop;
    QWidget &m_focus;
};
