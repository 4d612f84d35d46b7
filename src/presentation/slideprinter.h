#pragma once

#include <QString>

class QImage;
class QSize;

// Prints the slide on screen: the picture at the size it has in the view,
// at the top of one page, on the default printer or into a PDF file.
class SlidePrinter
{
public:
    // Directs the page into a PDF file instead of the default printer.
    void setOutputFileName(const QString &path) { m_outputFileName = path; }

    // False with a sentence for the lecturer when there is no printer or
    // the job fails.
    bool print(const QImage &picture, const QSize &viewSize, QString *error) const;

private:
    QString m_outputFileName;
};
