#pragma once

#include <QString>

// The folder a PDF's show is made in: beside the PDF, named after it
// ("lecture" for "lecture.pdf"); when a file or folder of that name exists,
// "lecture (2)", "lecture (3)" and so on. Nothing that exists is ever chosen.
class ImportFolderName
{
public:
    // The first free folder path for the PDF, without a trailing separator.
    static QString freeFolderFor(const QString &pdfPath);

    // The n-th candidate for a base name: n = 1 is the base name itself.
    static QString candidate(const QString &base, int n);

private:
    static bool taken(const QString &path);
};
