#pragma once

#include <QString>

#include <optional>

class QWidget;

// The message boxes, input box and file-open dialogue the windows use. The
// windows ask through this interface so that tests can script the answers.
class DialogService
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~DialogService() = default;

    // A message with an OK button.
    virtual void message(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(QWidget *parent, const QString &text, const QString &title, Icon icon,
                          bool yesIsDefault) = 0;
    // An input box; no value when cancelled.
    virtual std::optional<QString> inputText(QWidget *parent, const QString &prompt,
                                             const QString &title, const QString &defaultText) = 0;
    // The file-open dialogue; filter in the "Name (*.ext)|*.ext|" form. An
    // empty string when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter) = 0;
    // The file-save dialogue, offering path; filter as above. An empty
    // string when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &path,
                                 const QString &filter) = 0;
};
