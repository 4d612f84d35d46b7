#include "shell/helpcommand.h"

#include "platform/dialogservice.h"
#include "platform/htmlhandlerlookup.h"
#include "platform/processlauncher.h"

HelpCommand::HelpCommand(HtmlHandlerLookup &browsers, ProcessLauncher &launcher, DialogService &dialogs)
    : m_browsers(browsers)
    , m_launcher(launcher)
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
    const auto browser = m_browsers.commandFor(pageAddress(programFolder));
    if (!browser) {
        m_dialogs.message(parent, QStringLiteral("Could not find associated Browser"),
                          QStringLiteral("Browser Not Found"), DialogService::Icon::Warning);
        return;
    }
    if (!m_launcher.startDetached(browser->program, browser->arguments)) {
        m_dialogs.message(parent, QStringLiteral("Web Page not Opened"), QStringLiteral("URL Failed"),
                          DialogService::Icon::Warning);
    }
}
