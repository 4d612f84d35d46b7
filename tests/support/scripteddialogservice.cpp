/*
 * Each call takes its scripted answer off its own queue, or a default when the queue is empty,
 * appends a Shown record and runs a short event loop before returning. The QPointer in each record
 * lets show() notice a parent window destroyed while that loop ran.
 */
#include "support/scripteddialogservice.h"

#include <QEventLoop>
#include <QTimer>

void ScriptedDialogService::show(const Shown &dialog)
{
    // Whether there was a parent is read before the loop, since afterwards the QPointer may have
    // turned null.
    const bool parented = dialog.parent;
    // An index is kept, not a reference: dialogs shown inside the loop append to the list and can
    // move its elements.
    const qsizetype index = shown.size();
    shown.append(dialog);
    QEventLoop answering;
    // A zero-delay single-shot timer quits the loop, so it handles the pending events and returns
    // instead of blocking.
    QTimer::singleShot(0, &answering, &QEventLoop::quit);
    answering.exec();
    if (parented && !shown.at(index).parent) {
        shown[index].parentDeletedWhileShown = true;
        qWarning("A dialog's parent window was deleted while the dialog was up: \"%s\"",
                 qPrintable(shown.at(index).title));
    }
}

// Each answer is taken before the dialog is up, so that a dialog shown
// while it waits takes the next one.

void ScriptedDialogService::message(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    show({Shown::Kind::Message, text, title, icon, false, {}, parent, false});
}

bool ScriptedDialogService::question(QWidget *parent, const QString &text, const QString &title, Icon icon,
                                     bool yesIsDefault)
{
    const bool answer = questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
    show({Shown::Kind::Question, text, title, icon, yesIsDefault, {}, parent, false});
    return answer;
}

std::optional<QString> ScriptedDialogService::inputText(QWidget *parent, const QString &prompt,
                                                        const QString &title,
                                                        const QString &defaultText)
{
    const std::optional<QString> answer = inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
    show({Shown::Kind::Input, prompt, title, Icon::None, false, defaultText, parent, false});
    return answer;
}

QString ScriptedDialogService::openFileName(QWidget *parent, const QString &title, const QString &,
                                            const QString &filter)
{
    const QString answer = openFileAnswers.isEmpty() ? QString() : openFileAnswers.dequeue();
    // The file dialogs record their filter as the text; the folder argument is not recorded.
    show({Shown::Kind::OpenFile, filter, title, Icon::None, false, {}, parent, false});
    return answer;
}

QString ScriptedDialogService::saveFileName(QWidget *parent, const QString &title, const QString &path,
                                            const QString &filter)
{
    const QString answer = saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
    show({Shown::Kind::SaveFile, filter, title, Icon::None, false, path, parent, false});
    return answer;
}
