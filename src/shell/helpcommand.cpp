/*
 * Opens the help page through a DefaultHandler and turns each of its three outcomes into nothing
 * or a warning dialog.
 */
#include "shell/helpcommand.h"

#include "platform/defaulthandler.h"
#include "platform/dialogservice.h"

HelpCommand::HelpCommand(DefaultHandler &browser, DialogService &dialogs)
    : m_browser(browser)
    , m_dialogs(dialogs)
{
}

QString HelpCommand::pageAddress(const QString &programFolder)
{
    // The path is passed as it stands, nothing escaped.
    return QStringLiteral("file://") + programFolder + QStringLiteral("Voskhorn.htm");
}

void HelpCommand::run(QWidget *parent, const QString &programFolder)
{
    switch (m_browser.open(pageAddress(programFolder))) {
    case DefaultHandler::Outcome::Started:
        break;
    case DefaultHandler::Outcome::NoneFound:
        m_dialogs.message(parent, QStringLiteral("Could not find associated Browser"),
                          QStringLiteral("Browser Not Found"), DialogService::Icon::Warning);
        break;
    case DefaultHandler::Outcome::CouldNotStart:
        m_dialogs.message(parent, QStringLiteral("Web Page not Opened"), QStringLiteral("URL Failed"),
                          DialogService::Icon::Warning);
        break;
    }
}
