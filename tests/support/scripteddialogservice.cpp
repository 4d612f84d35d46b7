#include "support/scripteddialogservice.h"

void ScriptedDialogService::message(QWidget *, const QString &text, const QString &title, Icon icon)
{
    shown.append({Shown::Kind::Message, text, title, icon, false, {}});
}

bool ScriptedDialogService::question(QWidget *, const QString &text, const QString &title, Icon icon,
                                     bool yesIsDefault)
{
    shown.append({Shown::Kind::Question, text, title, icon, yesIsDefault, {}});
    return questionAnswers.isEmpty() ? false : questionAnswers.dequeue();
}

std::optional<QString> ScriptedDialogService::inputText(QWidget *, const QString &prompt,
                                                        const QString &title,
                                                        const QString &defaultText)
{
    shown.append({Shown::Kind::Input, prompt, title, Icon::None, false, defaultText});
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

QString ScriptedDialogService::openFileName(QWidget *, const QString &title, const QString &,
                                            const QString &filter)
{
    shown.append({Shown::Kind::OpenFile, filter, title, Icon::None, false, {}});
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.dequeue();
}

QString ScriptedDialogService::saveFileName(QWidget *, const QString &title, const QString &path,
                                            const QString &filter)
{
    shown.append({Shown::Kind::SaveFile, filter, title, Icon::None, false, path});
    return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
}
