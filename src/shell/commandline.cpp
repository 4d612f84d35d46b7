/*
 * Turns the program's arguments into at most one start file, sorted by kind as a slide deck, a PDF
 * or otherwise a show list file. The constructor leaves help and version to QCommandLineParser and
 * keeps only the first positional argument, as an absolute path. asksForInformationOnly reads the
 * raw argv before any Qt object exists.
 */
#include "shell/commandline.h"

#include "deckimport/deckimportcommand.h"

#include <QCommandLineParser>
#include <QFileInfo>

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Voskhorn: build and give illustrated lectures."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A show list file (*.shw) to open at start, or a PDF (*.pdf) "
                                                "or slide deck (*.pptx, *.ppt, *.odp, *.key) "
                                                "to make a show of beside it and open."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return;
    const QFileInfo file(positional.first());
    // The deck test runs first. Anything that is neither a deck nor a .pdf, whatever its suffix,
    // becomes the show file: "talk.PDF" goes to m_pdfFile and "notes.txt" to m_showFile.
    if (DeckImportCommand::isDeck(file.fileName()))
        m_deckFile = file.absoluteFilePath();
    else
        (file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 ? m_pdfFile : m_showFile) =
            file.absoluteFilePath();
}

bool CommandLine::asksForInformationOnly(int argc, char *argv[])
{
    // argv[0] is the program itself. Any single help or version flag anywhere counts, even beside
    // a FILE argument.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version"
            || argument == "--help-all")
            return true;
    }
    return false;
}

QString CommandLine::showFile() const
{
    return m_showFile;
}

QString CommandLine::pdfFile() const
{
    return m_pdfFile;
}

QString CommandLine::deckFile() const
{
    return m_deckFile;
}
