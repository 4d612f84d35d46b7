/*
 * Lets the user choose slides per page, paper and notes, then asks for a PDF path and runs a
 * HandoutExport with the chosen HandoutLayout. The export's progressed and finished signals drive
 * the progress bar and onFinished. While it runs, setRunning locks the choices and Export but
 * leaves Cancel live, so reject can stop the export. A written file accepts the dialog, a cancel
 * resets the bar and keeps the dialog open, and a failure reports the path and the reason.
 */
#include "handouts/handoutdialog.h"

#include "platform/dialogservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Export Handouts");
constexpr int DefaultSlidesPerPage = 4;

} // namespace

HandoutDialog::HandoutDialog(QList<HandoutSlide> slides, const QString &title, const QString &suggestedPath,
                             DialogService &dialogs, QWidget *parent)
    : QDialog(parent)
    , m_slides(std::move(slides))
    , m_title(title)
    , m_suggestedPath(suggestedPath)
    , m_dialogs(dialogs)
    , m_perPage(new QComboBox(this))
    , m_paper(new QComboBox(this))
    , m_notes(new QCheckBox(QStringLiteral("Speaker notes beside the slides"), this))
    , m_progress(new QProgressBar(this))
    , m_exportButton(new QPushButton(QStringLiteral("Export…"), this))
    , m_cancelButton(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("Handouts"));
    setWindowTitle(Title);
    m_perPage->setObjectName(QStringLiteral("SlidesPerPage"));
    // Each item's data is its count, so findData can pick the default and currentData can feed the
    // layout.
    for (const int count : HandoutLayout::slideCounts())
        m_perPage->addItem(QString::number(count), count);
    m_perPage->setCurrentIndex(m_perPage->findData(DefaultSlidesPerPage));
    m_paper->setObjectName(QStringLiteral("Paper"));
    // The data is the QPageSize id as an int, matched against localPaper here and read back by
    // exportHandouts.
    m_paper->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    m_paper->addItem(QStringLiteral("Letter"), int(QPageSize::Letter));
    m_paper->setCurrentIndex(m_paper->findData(int(localPaper())));
    m_notes->setObjectName(QStringLiteral("Notes"));
    m_progress->setObjectName(QStringLiteral("Progress"));
    // One step per slide, matching the progress range the export sets.
    m_progress->setRange(0, int(m_slides.size()));
    m_progress->setValue(0);
    m_exportButton->setObjectName(QStringLiteral("Export"));
    m_exportButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("Cancel"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Slides to a page:"), m_perPage);
    form->addRow(QStringLiteral("Paper:"), m_paper);
    form->addRow(m_notes);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    connect(m_exportButton, &QPushButton::clicked, this, &HandoutDialog::exportHandouts);
    connect(m_cancelButton, &QPushButton::clicked, this, &HandoutDialog::reject);
    // progressed also carries the maximum; setValue takes only the first argument, the number of
    // slides placed.
    connect(&m_export, &HandoutExport::progressed, m_progress, &QProgressBar::setValue);
    connect(&m_export, &HandoutExport::finished, this, &HandoutDialog::onFinished);
    // Starts with every choice enabled.
    setRunning(false);
}

QPageSize::PageSizeId HandoutDialog::localPaper()
{
    return QLocale().measurementSystem() == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter;
}

void HandoutDialog::exportHandouts()
{
    // An empty list is reported instead of asking for a file name.
    if (m_slides.isEmpty()) {
        m_dialogs.message(this, QStringLiteral("The show has no slides to print."), Title,
                          DialogService::Icon::Information);
        return;
    }
    QString path = m_dialogs.saveFileName(this, Title, m_suggestedPath, QStringLiteral("PDF (*.pdf)|*.pdf|"));
    // An empty name returns without exporting.
    if (path.isEmpty())
        return;
    // The extension is added when it is missing in any case: "notes" becomes "notes.pdf", while
    // "Notes.PDF" stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // Kept for the failure message in onFinished.
    m_path = path;
    const HandoutLayout layout(QPageSize::PageSizeId(m_paper->currentData().toInt()), m_perPage->currentData().toInt(),
                               m_notes->isChecked());
    m_progress->setValue(0);
    // start refuses while an export runs or when there are no slides; the controls then stay as
    // they are.
    if (m_export.start(m_slides, layout, m_title, path))
        setRunning(true);
}

void HandoutDialog::onFinished(HandoutExport::Outcome outcome)
{
    setRunning(false);
    // Only a written file closes the dialog; after a cancel or a failure it stays open for another
    // try.
    switch (outcome) {
    case HandoutExport::Outcome::Written:
        accept();
        return;
    case HandoutExport::Outcome::Cancelled:
        m_progress->setValue(0);
        return;
    case HandoutExport::Outcome::Failed:
        m_dialogs.message(this, QStringLiteral("The handouts could not be written to %1: %2").arg(m_path, m_export.problem()),
                          Title, DialogService::Icon::Warning);
        return;
    }
}

// Cancel (or Escape, or closing the window) stops an export that runs and
// keeps the dialog; with none running it closes the dialog.
void HandoutDialog::reject()
{
    if (m_export.isRunning()) {
        m_export.cancel();
        return;
    }
    QDialog::reject();
}

void HandoutDialog::setRunning(bool running)
{
    // Cancel is never disabled, so reject can stop a running export.
    m_perPage->setEnabled(!running);
    m_paper->setEnabled(!running);
    m_notes->setEnabled(!running);
    m_exportButton->setEnabled(!running);
}
