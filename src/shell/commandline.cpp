#include "shell/commandline.h"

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
                                                "to make a show of beside it and open."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return;
    const QFileInfo file(positional.first());
    (file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 ? m_pdfFile : m_showFile) =
        file.absoluteFilePath();
}

bool CommandLine::asksForInformationOnly(int argc, char *argv[])
{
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
