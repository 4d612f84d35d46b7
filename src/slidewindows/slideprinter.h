#pragma once

#include <QString>

#include <functional>

class QPainter;

// Prints one page, on the default printer or into a PDF file.
class SlidePrinter
{
public:
    // Directs the page into a PDF file instead of the default printer.
    void setOutputFileName(const QString &path) { m_outputFileName = path; }

    // Opens the job, lets drawPage draw on the page and sends it. False with
    // a sentence for the lecturer when there is no printer or the job fails.
    bool print(const std::function<void(QPainter *)> &drawPage, QString *error) const;

private:
    QString m_outputFileName;
};
