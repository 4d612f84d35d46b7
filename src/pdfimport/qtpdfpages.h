#pragma once

#include "pdfimport/pdfpages.h"

#include <QPdfDocument>

// A PDF read by Qt's PDF library. Built into the PDF library only.
class QtPdfPages : public PdfPages
{
public:
    Error load(const QString &path, const QString &password) override;
    int pageCount() const override;
    QSizeF pagePointSize(int page) const override;
    QImage render(int page, const QSize &size) override;

private:
    QPdfDocument m_document;
};
