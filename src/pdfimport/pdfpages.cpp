/*
 * Looks up the document-making function in the separately loaded PDF library once, then uses it
 * for every new document.
 */
#include "pdfimport/pdfpages.h"

#include "platform/modulelibrary.h"

namespace {

// The PDF library exports this one function, which makes a new document.
using DocumentEntry = PdfPages *(*)();
constexpr char EntryName[] = "voskhornPdfPages";

DocumentEntry loadEntry()
{
    QString problem;
    const auto entry = reinterpret_cast<DocumentEntry>(
        ModuleLibrary::entry(QStringLiteral(VOSKHORN_PDF_PAGES_FROM_EXECUTABLE), EntryName, problem));
    if (!entry)
        ModuleLibrary::reportMissing(QStringLiteral("the PDF reader"), problem);
    return entry;
}

} // namespace

std::unique_ptr<PdfPages> PdfPages::create()
{
    // A function-local static, so the library is looked up at the first call only and a failed
    // lookup is never retried.
    static const DocumentEntry entry = loadEntry();
    return std::unique_ptr<PdfPages>(entry ? entry() : nullptr);
}
