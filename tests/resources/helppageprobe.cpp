// Prints the address the Help menu opens, as a program installed beside
// Voskhorn resolves it.
#include "platform/programfolder.h"
#include "shell/helpcommand.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream(stdout) << HelpCommand::pageAddress(ProgramFolder::path()) << '\n';
    return 0;
}
