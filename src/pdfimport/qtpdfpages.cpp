/*
 * Adapts Qt's QPdfDocument to the PdfPages interface: each method forwards to the one document it
 * holds, and Qt's load errors are mapped onto PdfPages' own codes.
 */
#include "pdfimport/qtpdfpages.h"

namespace {

PdfPages::Error fromQt(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::None:
        return PdfPages::Error::None;
    case QPdfDocument::Error::FileNotFound:
        return PdfPages::Error::FileNotFound;
    case QPdfDocument::Error::IncorrectPassword:
        return PdfPages::Error::IncorrectPassword;
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return PdfPages::Error::UnsupportedSecurityScheme;
    // Every Qt error without a case of its own is reported as Unreadable.
    default:
        return PdfPages::Error::Unreadable;
    }
}

} // namespace

PdfPages::Error QtPdfPages::load(const QString &path, const QString &password)
{
    // The password has to be set before load, which uses it to open an encrypted file.
    m_document.setPassword(password);
    return fromQt(m_document.load(path));
}

int QtPdfPages::pageCount() const
{
    return m_document.pageCount();
}

QSizeF QtPdfPages::pagePointSize(int page) const
{
    return m_document.pagePointSize(page);
}

QImage QtPdfPages::render(int page, const QSize &size)
{
    return m_document.render(page, size);
}

// What the programs look up when they load the PDF library.
extern "C" Q_DECL_EXPORT PdfPages *voskhornPdfPages()
{
    // The caller owns the new document; PdfPages::create wraps it in a unique_ptr.
    return new QtPdfPages;
}
