#include "shell/qtpdfimportdialogs.h"

#include <QInputDialog>
#include <QProgressBar>
#include <QProgressDialog>

QtPdfImportDialogs::QtPdfImportDialogs(QWidget *parent)
    : m_parent(parent)
{
}

QtPdfImportDialogs::~QtPdfImportDialogs()
{
    hideProgress();
}

std::optional<QString> QtPdfImportDialogs::password(const QString &prompt, const QString &title)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Password, {}, &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
}

void QtPdfImportDialogs::showProgress(const QString &title, int count, std::function<void()> onCancel)
{
    hideProgress();
    m_dialog = new QProgressDialog(m_parent);
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // The bar is moved directly: the dialog's own setValue runs the event
    // loop when it is modal, which would let the import finish inside the
    // call that reports its progress.
    m_bar = new QProgressBar(m_dialog);
    m_dialog->setBar(m_bar);
    m_bar->setRange(0, count);
    QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, std::move(onCancel));
    m_dialog->show();
}

void QtPdfImportDialogs::setProgress(const QString &text, int done)
{
    if (!m_dialog)
        return;
    m_dialog->setLabelText(text);
    m_bar->setValue(done);
}

void QtPdfImportDialogs::hideProgress()
{
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
    }
}
