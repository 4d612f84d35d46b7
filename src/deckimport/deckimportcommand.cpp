/*
 * Drives one deck import at a time as a chain of asynchronous steps. run() checks the converter
 * and the file and reads the deck's contents; convert() starts the converter in a fresh temporary
 * folder behind a progress dialog; converted() hands the PDF to a PdfImportCommand; showMade()
 * adds the deck's own contents to the show it made; and pdfImportEnded() closes the chain.
 * m_running marks the chain as under way, and end() clears it together with the temporary folder
 * and the contents, emitting finished(). Messages go through tell() over the parent widget given
 * to run().
 */
#include "deckimport/deckimportcommand.h"

#include "deckimport/deckconverter.h"
#include "deckimport/deckreaderlibrary.h"
#include "deckimport/deckshowwriter.h"
#include "pdfimport/pdfimport.h"
#include "pdfimport/pdfimportcommand.h"
#include "pdfimport/pdfimportdialogs.h"
#include "platform/dialogservice.h"

#include <QFileInfo>

namespace {

// These are compared with the lower-cased suffix, so DECK.PPTX counts as well.
const QStringList DeckSuffixes = {QStringLiteral("pptx"), QStringLiteral("ppt"), QStringLiteral("odp"),
                                  QStringLiteral("key")};

} // namespace

const QString DeckImportCommand::Title = QStringLiteral("Import Slides");

DeckImportCommand::DeckImportCommand(DialogService &dialogs, PdfImportDialogs &importDialogs,
                                     DeckConverter &converter, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_importDialogs(importDialogs)
    , m_converter(converter)
{
    // The connection lasts as long as the command, so converted() uses m_running to screen out a
    // finished() that arrives after a cancel or after end().
    connect(&m_converter, &DeckConverter::finished, this, &DeckImportCommand::converted);
}

DeckImportCommand::~DeckImportCommand()
{
    // Destroyed mid-conversion, the command stops the converter so that the conversion does not
    // outlive it.
    if (m_running)
        m_converter.cancel();
}

bool DeckImportCommand::isDeck(const QString &path)
{
    return DeckSuffixes.contains(QFileInfo(path).suffix().toLower());
}

QString DeckImportCommand::installAdvice()
{
    return QStringLiteral("Importing slides needs LibreOffice Impress. Install the package "
                          "libreoffice-impress-nogui, with fonts-crosextra-carlito and fonts-crosextra-caladea "
                          "for the fonts most decks use.");
}

void DeckImportCommand::run(QWidget *parent, const QString &deckPath)
{
    // A second run() while one is under way is turned away without touching the first import's
    // state.
    if (m_running) {
        m_dialogs.message(parent, QStringLiteral("Slides are being imported; wait until it is done."), Title,
                          DialogService::Icon::Information);
        return;
    }
    m_parent = parent;
    // The path is made absolute once, so the converter, the reader and the show writer all get the
    // same path whatever the working folder.
    m_deckPath = QFileInfo(deckPath).absoluteFilePath();
    if (!m_converter.isAvailable()) {
        tell(installAdvice(), true);
        end();
        return;
    }
    if (!QFileInfo(m_deckPath).isFile()) {
        tell(QStringLiteral("The file %1 cannot be opened.").arg(PdfImport::nameInMessages(m_deckPath)), true);
        end();
        return;
    }
    // Only a refused deck stops here. A deck that could not be read (NotRead) still goes on to
    // conversion, carrying its line of what is lost in m_contents.notCarriedOver.
    const DeckReader::Outcome reading = DeckReaderLibrary::read(m_deckPath);
    if (reading.status == DeckReader::Outcome::Status::Refused) {
        tell(QStringLiteral("%1 unpacks to far more than a deck holds (it may be a zip bomb). No show was made.")
                 .arg(PdfImport::nameInMessages(m_deckPath)),
             true);
        end();
        return;
    }
    m_contents = reading.contents;
    convert();
}

void DeckImportCommand::convert()
{
    // Each import gets a new folder; end() resets the pointer, which removes the folder and the
    // PDF in it.
    m_work = std::make_unique<QTemporaryDir>();
    if (!m_work->isValid()) {
        tell(QStringLiteral("No temporary folder could be made to convert %1. No show was made.")
                 .arg(PdfImport::nameInMessages(m_deckPath)),
             true);
        end();
        return;
    }
    // This is set before start() because the converter may raise finished() at once when it cannot
    // start, and converted() ignores that signal unless m_running is true.
    m_running = true;
    m_importDialogs.showProgress(Title, 0, [this] { cancelConversion(); });
    m_importDialogs.setProgress(QStringLiteral("Converting %1").arg(PdfImport::nameInMessages(m_deckPath)), 0);
    m_converter.start(m_deckPath, m_work->path());
}

void DeckImportCommand::cancelConversion()
{
    // Once the PDF import has taken over, the progress dialog's cancel no longer applies to the
    // conversion, so it is ignored.
    if (!m_running || m_pdfImport)
        return;
    m_converter.cancel();
    m_importDialogs.hideProgress();
    tell(QStringLiteral("The import of %1 was cancelled. No show was made.").arg(PdfImport::nameInMessages(m_deckPath)),
         false);
    end();
}

void DeckImportCommand::converted(const QString &pdfPath, const QString &problem)
{
    // Screens out a finished() for an import that was already cancelled or ended.
    if (!m_running)
        return;
    m_importDialogs.hideProgress();
    if (pdfPath.isEmpty()) {
        tell(problem + QStringLiteral(" No show was made."), true);
        end();
        return;
    }
    // The PDF import reuses the same dialogs and title; its imported() and finished() signals
    // carry the chain on.
    m_pdfImport = std::make_unique<PdfImportCommand>(m_dialogs, m_importDialogs);
    m_pdfImport->setTitle(Title);
    connect(m_pdfImport.get(), &PdfImportCommand::imported, this, &DeckImportCommand::showMade);
    connect(m_pdfImport.get(), &PdfImportCommand::finished, this, &DeckImportCommand::pdfImportEnded);
    m_pdfImport->run(m_parent, pdfPath, m_deckPath);
}

void DeckImportCommand::showMade(const QString &showFile)
{
    // The writer's loss lines join those from reading the deck, so everything not carried over is
    // told in one message, as information rather than as a failure.
    m_contents.notCarriedOver += DeckShowWriter().write(showFile, m_deckPath, m_contents);
    if (!m_contents.notCarriedOver.isEmpty())
        tell(QStringLiteral("The show from %1 was made without:\n- %2")
                 .arg(PdfImport::nameInMessages(m_deckPath), m_contents.notCarriedOver.join(QStringLiteral("\n- "))),
             false);
    emit imported(showFile);
}

void DeckImportCommand::pdfImportEnded()
{
    // The PdfImportCommand is the sender of the signal being handled, so it is released and left
    // to the event loop to delete, rather than destroyed in the middle of its own emission.
    m_pdfImport.release()->deleteLater();
    end();
}

void DeckImportCommand::tell(const QString &text, bool failure)
{
    m_dialogs.message(m_parent, text, Title, failure ? DialogService::Icon::Critical : DialogService::Icon::Information);
}

void DeckImportCommand::end()
{
    // Every ending path comes here, which leaves the command ready for the next run().
    m_running = false;
    m_work.reset();
    m_contents = {};
    emit finished();
}
