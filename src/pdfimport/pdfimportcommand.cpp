/*
 * Drives one import from the lecturer's command. run() turns away a second import while one is
 * running, then opens the PDF once to learn its page count, asking for a password if it needs one.
 * It then starts a PdfImport and shows progress with a way to cancel. importFinished() hides the
 * progress, reports the outcome and lets the import go. Every run that gets past the busy check
 * ends with finished(), and all messages go to the parent widget given to that run.
 */
#include "pdfimport/pdfimportcommand.h"

#include "pdfimport/pdfimport.h"
#include "pdfimport/pdfimportdialogs.h"
#include "pdfimport/pdfpages.h"
#include "platform/dialogservice.h"

#include <QFileInfo>

namespace {

const QString Title = QStringLiteral("Import PDF");

QString whyUnreadable(PdfPages::Error error, const QString &name)
{
    // Every load error not named here is reported as a damaged file or one that is not a PDF.
    switch (error) {
    case PdfPages::Error::FileNotFound:
        return QStringLiteral("The file %1 cannot be opened.").arg(name);
    case PdfPages::Error::IncorrectPassword:
        return QStringLiteral("The password for %1 is not right.").arg(name);
    case PdfPages::Error::UnsupportedSecurityScheme:
        return QStringLiteral("%1 is locked in a way this program cannot open.").arg(name);
    default:
        return QStringLiteral("%1 is damaged or is not a PDF.").arg(name);
    }
}

} // namespace

// What opening the PDF gave: its page count and the password that opened
// it, or why it cannot be imported (nothing to say when the lecturer
// cancelled the password question).
struct PdfImportCommand::Opened
{
    // True only when the PDF loaded and has at least one page.
    bool ready = false;
    QString password;
    int pageCount = 0;
    QString problem;
};

PdfImportCommand::PdfImportCommand(DialogService &dialogs, PdfImportDialogs &importDialogs, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_importDialogs(importDialogs)
{
}

PdfImportCommand::~PdfImportCommand() = default;

void PdfImportCommand::run(QWidget *parent, const QString &pdfPath)
{
    // A run turned away here changes nothing and raises no finished().
    if (m_import) {
        m_dialogs.message(parent, QStringLiteral("A PDF is being imported; wait until it is done."), Title,
                          DialogService::Icon::Information);
        return;
    }
    m_parent = parent;
    m_pdfPath = QFileInfo(pdfPath).absoluteFilePath();
    const Opened opened = open(m_pdfPath);
    if (opened.ready) {
        startImport(m_pdfPath, opened.password, opened.pageCount);
        return;
    }
    if (!opened.problem.isEmpty())
        tell(opened.problem, true);
    end();
}

// Loaded here only to learn whether it opens and how many pages it has;
// the workers load their own copies.
PdfImportCommand::Opened PdfImportCommand::open(const QString &pdfPath)
{
    const QString name = PdfImport::nameInMessages(pdfPath);
    Opened opened;
    std::unique_ptr<PdfPages> document = PdfPages::create();
    if (!document) {
        opened.problem = QStringLiteral("This program cannot read PDF files: its PDF reader is missing. "
                                        "No show was made.");
        return opened;
    }
    // The first load tries no password. Only IncorrectPassword brings the question, and only once:
    // a wrong answer leads to the "not right" message.
    PdfPages::Error error = document->load(pdfPath, QString());
    if (error == PdfPages::Error::IncorrectPassword) {
        const std::optional<QString> password = m_importDialogs.password(
            QStringLiteral("%1 is protected by a password. Password:").arg(name), Title);
        // The lecturer cancelled the question: no problem is set, so run() ends without a message.
        if (!password)
            return opened;
        opened.password = *password;
        error = document->load(pdfPath, opened.password);
    }
    if (error != PdfPages::Error::None)
        opened.problem = whyUnreadable(error, name) + QStringLiteral(" No show was made.");
    else if (document->pageCount() <= 0)
        opened.problem = QStringLiteral("%1 has no pages. No show was made.").arg(name);
    // Filled in even when there is a problem; ready stays false, so the count is never used then.
    opened.pageCount = document->pageCount();
    opened.ready = opened.problem.isEmpty();
    return opened;
}

void PdfImportCommand::startImport(const QString &pdfPath, const QString &password, int pageCount)
{
    m_import = std::make_unique<PdfImport>();
    connect(m_import.get(), &PdfImport::progressed, this, [this](int written, int count) {
        // Shows the page being worked on: after 3 of 10 are written, "Page 4 of 10". qMin keeps
        // the last one at "Page 10 of 10".
        m_importDialogs.setProgress(QStringLiteral("Page %1 of %2").arg(qMin(written + 1, count)).arg(count),
                                    written);
    });
    connect(m_import.get(), &PdfImport::finished, this, &PdfImportCommand::importFinished);
    // When start() fails, the import is dropped before it has sent anything.
    if (!m_import->start(pdfPath, password, pageCount)) {
        tell(m_import->errorMessage(), true);
        m_import.reset();
        end();
        return;
    }
    // The cancel action checks m_import, because it may come after the import has already finished
    // and been released.
    m_importDialogs.showProgress(Title, pageCount, [this] {
        if (m_import)
            m_import->cancel();
    });
    // Set before any page is written, so the dialog never shows an empty label.
    m_importDialogs.setProgress(QStringLiteral("Page 1 of %1").arg(pageCount), 0);
}

void PdfImportCommand::importFinished(PdfImport::Result result)
{
    m_importDialogs.hideProgress();
    // The import is deleted once this call, made from its own signal, returns.
    PdfImport *import = m_import.release();
    import->deleteLater();
    // showFile() and errorMessage() are read here, before the deferred deletion takes place.
    switch (result) {
    case PdfImport::Result::Imported:
        emit imported(import->showFile());
        break;
    // A cancel is the lecturer's own choice, so it is told as information, not as a failure.
    case PdfImport::Result::Cancelled:
        tell(QStringLiteral("The import of %1 was cancelled. No show was made.")
                 .arg(PdfImport::nameInMessages(m_pdfPath)),
             false);
        break;
    case PdfImport::Result::Failed:
        tell(import->errorMessage(), true);
        break;
    }
    end();
}

void PdfImportCommand::tell(const QString &text, bool failure)
{
    // m_parent is the widget given to the run that is ending.
    m_dialogs.message(m_parent, text, Title,
                      failure ? DialogService::Icon::Critical : DialogService::Icon::Information);
}

void PdfImportCommand::end()
{
    // By now m_import is empty, so a run started on this signal is accepted.
    emit finished();
}
