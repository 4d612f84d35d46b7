#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

// One PDF as the import reads it: opened, counted and rendered page by page.
// The PDF library (with the network, image and text libraries behind it)
// lives in a library of its own, loaded when the first PDF is imported, so
// that a start which imports nothing loads none of it. A document is used
// on one thread only.
class PdfPages
{
public:
    enum class Error { None, FileNotFound, IncorrectPassword, UnsupportedSecurityScheme, Unreadable };

    virtual ~PdfPages() = default;

    // Opens the PDF with the password (empty when it has none).
    virtual Error load(const QString &path, const QString &password) = 0;
    virtual int pageCount() const = 0;
    // The page's size in points; empty for a page without a usable size.
    virtual QSizeF pagePointSize(int page) const = 0;
    // The page rendered at `size` onto transparency; a null image when it
    // cannot be rendered.
    virtual QImage render(int page, const QSize &size) = 0;

    // A new, empty document, the PDF library loaded at the first call; null
    // when that library cannot be loaded (said once on the standard error).
    static std::unique_ptr<PdfPages> create();
};
