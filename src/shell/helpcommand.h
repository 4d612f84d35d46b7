#pragma once

#include <QString>

class DialogService;
class DefaultHandler;
class QWidget;

// Opens the help page "Voskhorn.htm" beside the program in the desktop's
// browser, and says so when there is no browser or it cannot be started.
class HelpCommand
{
public:
    HelpCommand(DefaultHandler &browser, DialogService &dialogs);

    // programFolder ends with a separator.
    void run(QWidget *parent, const QString &programFolder);

    static QString pageAddress(const QString &programFolder);

private:
    DefaultHandler &m_browser;
    DialogService &m_dialogs;
};
