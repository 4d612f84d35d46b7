/*
 * A Qt event filter that the editor window installs on its file list and name box. eventFilter
 * removes undo and redo shortcut overrides and passes each key press to handleKey. Returning true
 * eats the key, so the watched widget never sees it; returning false lets the widget handle it as
 * usual.
 */
#include "editor/moosekeys.h"

#include "editor/showeditor.h"
#include "slidewindows/backdrop.h"

#include <QKeyEvent>
#include <QWidget>

MooseKeys::MooseKeys(ShowEditor &editor, Backdrop *backdrop, QWidget &focus, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_backdrop(backdrop)
    , m_focus(focus)
{
}

void MooseKeys::watch(QWidget &widget)
{
    widget.installEventFilter(this);
}

bool MooseKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Undo and redo act on the slide list, not on the box's own text.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Filtering the override away means the box never claims these keys, so the shortcuts
        // bound elsewhere fire instead.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))
            return true;
    }
    if (event->type() == QEvent::KeyPress)
        return handleKey(*static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool MooseKeys::handleKey(const QKeyEvent &event)
{
    const QString typed = event.text();
    // A comma sets the backdrop covering and a full stop clears it. With a null backdrop only the
    // focus moves.
    if (typed == QLatin1String(".") || typed == QLatin1String(",")) {
        if (m_backdrop)
            m_backdrop->setCovering(typed == QLatin1String(","));
        m_focus.setFocus();
        return true;
    }
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        m_editor.appendPick();
        m_focus.setFocus();
        return true;
    }
    // Unlike the keys above, these leave the keyboard focus where it is.
    if (typed == QLatin1String("s") || typed == QLatin1String(" ")) {
        emit enlargedPreviewRequested();
        return true;
    }
    return false;
}
