#pragma once

#include "platform/dialogservice.h"

// The dialogs shown on screen with Qt's standard dialogs.
class QtDialogService : public DialogService
{
public:
    void message(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    bool question(QWidget *parent, const QString &text, const QString &title, Icon icon,
                  bool yesIsDefault) override;
    std::optional<QString> inputText(QWidget *parent, const QString &prompt, const QString &title,
                                     const QString &defaultText) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &path,
                         const QString &filter) override;

    // Turns a "Name (*.ext)|*.ext|" filter into Qt's ";;"-separated form.
    static QString toQtFilter(const QString &filter);
};
