#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class Backdrop;
class CreditsWindow;
class DialogService;
class PresentationToolbar;
class ProcessLauncher;
class SharedState;

// Starts presentations for the windows that offer them and takes the
// lecturer through the credits back to the main window when one is left.
// It owns the black backdrop the presentations play in front of.
class PresentationStarter : public QObject
{
    Q_OBJECT

public:
    PresentationStarter(SharedState &state, DialogService &dialogs, ProcessLauncher &launcher,
                        QObject *parent = nullptr);
    ~PresentationStarter() override;

    // Shows a new toolbar, which starts the presentation; PreviewMode and
    // LectureEnd are set by the caller. focusToolbar gives the toolbar the
    // keyboard at once.
    void start(bool focusToolbar);

    Backdrop &backdrop() { return *m_backdrop; }
    PresentationToolbar *toolbar() const;
    CreditsWindow *credits() const;

signals:
    // The credits are over: the main window comes back.
    void mainWindowRequested();
    void clockRequested();
    void breathSoundsRequested();
    // The slide selector's "?": the editor's slide sorter takes over.
    void sorterRequested();

private:
    void showCredits();

    SharedState &m_state;
    DialogService &m_dialogs;
    ProcessLauncher &m_launcher;
    std::unique_ptr<Backdrop> m_backdrop;
    QPointer<PresentationToolbar> m_toolbar;
    QPointer<CreditsWindow> m_credits;
};
