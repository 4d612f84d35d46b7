/*
 * Creates the toolbar of each presentation in front of the shared backdrop and passes on its
 * clock, breath sounds and sorter requests. When the toolbar reports that the presentation was
 * left, a credits window opens, and its end is passed on as mainWindowRequested. The toolbar and
 * the credits are held through QPointer, which reads null once they are destroyed, and deleting a
 * null pointer does nothing.
 */
#include "presentation/presentationstarter.h"

#include "presentation/backdrop.h"
#include "presentation/creditswindow.h"
#include "presentation/presentationtoolbar.h"

#include <QMetaMethod>

PresentationStarter::PresentationStarter(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                                         QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_launcher(launcher)
    , m_backdrop(std::make_unique<Backdrop>())
{
}

PresentationStarter::~PresentationStarter()
{
    delete m_toolbar.data();
    delete m_credits.data();
}

void PresentationStarter::start(bool focusToolbar)
{
    // A toolbar still open belongs to a presentation that is being replaced.
    delete m_toolbar.data();
    m_toolbar = new PresentationToolbar(m_state, m_dialogs, m_launcher, m_backdrop.get());
    connect(m_toolbar, &PresentationToolbar::left, this, &PresentationStarter::showCredits);
    connect(m_toolbar, &PresentationToolbar::clockRequested, this, &PresentationStarter::clockRequested);
    connect(m_toolbar, &PresentationToolbar::breathSoundsRequested, this,
            &PresentationStarter::breathSoundsRequested);
    // Without an editor to take it, "?" leaves the presentation running.
    if (isSignalConnected(QMetaMethod::fromSignal(&PresentationStarter::sorterRequested)))
        connect(m_toolbar, &PresentationToolbar::sorterRequested, this, &PresentationStarter::sorterRequested);
    m_toolbar->show();
    if (focusToolbar)
        m_toolbar->activateWindow();
}

void PresentationStarter::showCredits()
{
    // The credits' finished signal becomes mainWindowRequested, which returns the lecturer to the
    // main window.
    m_credits = new CreditsWindow;
    connect(m_credits, &CreditsWindow::finished, this, &PresentationStarter::mainWindowRequested);
    m_credits->show();
    m_credits->activate();
}

PresentationToolbar *PresentationStarter::toolbar() const
{
    return m_toolbar;
}

CreditsWindow *PresentationStarter::credits() const
{
    return m_credits;
}
