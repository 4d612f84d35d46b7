#pragma once

#include "pdfimport/pdfimportdialogs.h"

#include <QPointer>

class QProgressBar;
class QProgressDialog;
class QWidget;

// The password question and the progress dialog of a PDF import, on screen
// over the window that started it. The progress dialog is modal to that
// window, so nothing else is started there while the pages are made.
class QtPdfImportDialogs : public PdfImportDialogs
{
public:
    explicit QtPdfImportDialogs(QWidget *parent);
    ~QtPdfImportDialogs() override;

    std::optional<QString> password(const QString &prompt, const QString &title) override;
    void showProgress(const QString &title, int count, std::function<void()> onCancel) override;
    void setProgress(const QString &text, int done) override;
    void hideProgress() override;

private:
    QPointer<QWidget> m_parent;
    QPointer<QProgressDialog> m_dialog;
    QPointer<QProgressBar> m_bar;
};
