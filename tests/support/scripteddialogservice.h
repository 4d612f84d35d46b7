#pragma once

#include "platform/dialogservice.h"

#include <QList>
#include <QQueue>

// Answers the dialogs from a script and records everything that was shown,
// so a test can check texts, titles and icons.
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
};
