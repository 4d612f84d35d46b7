#pragma once

#include "handouts/handoutexport.h"
#include "handouts/handoutslide.h"

#include <QDialog>

class DialogService;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;

// "Export Handouts": how many slides to a page, the paper, whether the
// speaker notes go beside the slides; then the PDF's name, asked through
// the dialog service, and the export with a progress bar and Cancel.
class HandoutDialog : public QDialog
{
    Q_OBJECT

public:
    // title heads every page; suggestedPath is the file offered first.
    HandoutDialog(QList<HandoutSlide> slides, const QString &title, const QString &suggestedPath,
                  DialogService &dialogs, QWidget *parent = nullptr);

    HandoutExport &exporter() { return m_export; }

    // The paper of the locale: Letter where letters are, A4 elsewhere.
    static QPageSize::PageSizeId localPaper();

protected:
    void reject() override;

private:
    void exportHandouts();
    void onFinished(HandoutExport::Outcome outcome);
    void setRunning(bool running);

    QList<HandoutSlide> m_slides;
    QString m_title;
    QString m_suggestedPath;
    QString m_path;
    DialogService &m_dialogs;
    HandoutExport m_export;
    QComboBox *m_perPage;
    QComboBox *m_paper;
    QCheckBox *m_notes;
    QProgressBar *m_progress;
    QPushButton *m_exportButton;
    QPushButton *m_cancelButton;
};
