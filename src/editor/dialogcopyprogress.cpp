/*
 * Shows slide copies in a QProgressDialog that lives from begin() to end(). The QPointer members
 * become null when the dialog or window is destroyed, so each method checks for a missing dialog.
 */
#include "editor/dialogcopyprogress.h"

#include <QProgressDialog>

namespace {
// The dialogue counts in thousandths, so files beyond 2 GB fit its range.
constexpr int kSteps = 1000;
}

DialogCopyProgress::DialogCopyProgress(QWidget *window)
    : m_window(window)
{
}

DialogCopyProgress::~DialogCopyProgress()
{
    delete m_dialog;
}

void DialogCopyProgress::begin(const QString &fileName)
{
    // Drops any dialog left from an earlier copy before making the new one.
    end();
    m_dialog = new QProgressDialog(QStringLiteral("Copying %1 into the show...").arg(fileName),
                                   QStringLiteral("Cancel"), 0, kSteps, m_window);
    m_dialog->setWindowTitle(QStringLiteral("Copy Slide"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(kShowAfterMs);
    // The dialog neither closes nor resets at its maximum, so a cancel stays readable until end().
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

void DialogCopyProgress::update(qint64 done, qint64 total)
{
    if (m_dialog && total > 0)
        m_dialog->setValue(int(done * kSteps / total));
}

bool DialogCopyProgress::wasCancelled() const
{
    return m_dialog && m_dialog->wasCanceled();
}

void DialogCopyProgress::end()
{
    // QPointer clears itself when the dialog is deleted, so later calls see no dialog and a second
    // delete does nothing.
    delete m_dialog;
}

void DialogCopyProgress::showNow()
{
    if (!m_dialog)
        return;
    m_dialog->setMinimumDuration(0);
    m_dialog->show();
}
