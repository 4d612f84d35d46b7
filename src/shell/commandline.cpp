#include "shell/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Voskhorn: build and give illustrated lectures."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("SHOWFILE"),
                                 QStringLiteral("A show list file (*.shw) to open at start."),
                                 QStringLiteral("[SHOWFILE]"));
    parser.process(arguments);
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty())
        m_showFile = QFileInfo(positional.first()).absoluteFilePath();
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
