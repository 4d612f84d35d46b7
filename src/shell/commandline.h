#pragma once

#include <QString>
#include <QStringList>

// The program's command line: `Voskhorn [FILE]`, FILE being a show list
// file to open, or a PDF (*.pdf) or slide deck (*.pptx, *.ppt, *.odp, *.key)
// to make a show of; --help and --version are
// printed by the parser before the program starts.
class CommandLine
{
public:
    // Parses the arguments; --help and --version print and end the process.
    explicit CommandLine(const QStringList &arguments);

    // True when the arguments only ask for the help text or the version,
    // which can be printed without a display.
    static bool asksForInformationOnly(int argc, char *argv[]);

    // The show list file to open at start, or empty.
    QString showFile() const;
    // The PDF to make a show of at start, or empty.
    QString pdfFile() const;
    // The slide deck to make a show of at start, or empty.
    QString deckFile() const;

private:
    QString m_showFile;
    QString m_pdfFile;
    QString m_deckFile;
};
