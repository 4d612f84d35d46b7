#pragma once

#include "platform/dialogservice.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <QWidget>

// Answers the dialogs from a script and records everything that was shown,
// so a test can check texts, titles and icons. Like a real dialog, each
// one waits for its answer in an event loop of its own, in which whatever
// is queued runs (a short one: it ends once the events waiting are done).
class ScriptedDialogService : public DialogService
{
public:
    struct Shown
    {
        enum class Kind { Message, Question, Input, OpenFile, SaveFile } kind;
        QString text;
        QString title;
        Icon icon = Icon::None;
        bool yesIsDefault = false;
        QString defaultText;
        // The window it was shown over, while that window lasts.
        QPointer<QWidget> parent;
        // Its parent window was deleted while it was up: a real dialog,
        // its child, would have been deleted under its own feet.
        bool parentDeletedWhileShown = false;
    };

    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    bool question(QWidget *parent, const QString &text, const QString &title, Icon icon,
                  bool yesIsDefault) override;
    std::optional<QString> inputText(QWidget *parent, const QString &prompt, const QString &title,
                                     const QString &defaultText) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &path,
                         const QString &filter) override;

    // Answers given in order; a question without a scripted answer gets No,
    // an input box is cancelled, the file dialogues are cancelled.
    QQueue<bool> questionAnswers;
    QQueue<std::optional<QString>> inputAnswers;
    QQueue<QString> openFileAnswers;
    // A save dialogue without a scripted answer is cancelled; the path it
    // offered is kept as the Shown's defaultText.
    QQueue<QString> saveFileAnswers;

    QList<Shown> shown;

private:
    // Records the dialog and lets the events waiting run while it is up.
    void show(const Shown &dialog);
};
