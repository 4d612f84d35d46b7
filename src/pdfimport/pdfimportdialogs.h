#pragma once

#include <QString>

#include <functional>
#include <optional>

// What an import shows on screen besides messages: the password question
// and the progress dialog with its Cancel button. Behind this interface so
// that tests answer and press them.
class PdfImportDialogs
{
public:
    virtual ~PdfImportDialogs() = default;

    // Asks for a password, its characters hidden; no value when cancelled.
    virtual std::optional<QString> password(const QString &prompt, const QString &title) = 0;

    // Shows the progress of a run over count steps; onCancel runs when the
    // lecturer presses Cancel.
    virtual void showProgress(const QString &title, int count, std::function<void()> onCancel) = 0;
    virtual void setProgress(const QString &text, int done) = 0;
    virtual void hideProgress() = 0;
};
