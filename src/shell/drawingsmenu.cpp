/*
 * Builds the Show -> Drawings submenu: two exclusive choices for how the next lecture treats kept
 * drawings, and a command that clears them. takeLectureStart reads the choice once for each
 * lecture and sets it back to Keep. clearDrawings reads the open show's list through SharedState,
 * asks first, and hands the slide names to InkKeeper.
 */
#include "shell/drawingsmenu.h"

#include "platform/dialogservice.h"
#include "shell/mainwindownames.h"
#include "shell/menuitems.h"
#include "show/showlist.h"
#include "state/sharedstate.h"

#include <QActionGroup>
#include <QMenu>

namespace Names = MainWindowNames;
using MenuItems::addItem;
using MenuItems::addMenu;

DrawingsMenu::DrawingsMenu(QMenu &showMenu, SharedState &state, DialogService &dialogs, QWidget &window)
    : QObject(&showMenu)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_window(window)
{
    QMenu *drawings = addMenu(&showMenu, Names::DrawingsMenu, QStringLiteral("Drawings"));
    // The group makes the two checkable items exclusive, so only one is checked at a time once
    // Keep is checked below.
    auto *choices = new QActionGroup(drawings);
    m_keepDrawings = addItem(drawings, Names::KeepDrawings, QStringLiteral("Keep Last Lecture's Drawings"));
    QAction *clean = addItem(drawings, Names::StartClean, QStringLiteral("Start the Next Lecture Clean"));
    for (QAction *choice : {m_keepDrawings, clean}) {
        choice->setCheckable(true);
        choices->addAction(choice);
    }
    m_keepDrawings->setChecked(true);
    drawings->addSeparator();
    connect(addItem(drawings, Names::ClearDrawings, QStringLiteral("Clear All Drawings…")), &QAction::triggered,
            this, &DrawingsMenu::clearDrawings);
}

InkKeeper::Start DrawingsMenu::takeLectureStart()
{
    const InkKeeper::Start start = m_keepDrawings->isChecked() ? InkKeeper::Start::Keep : InkKeeper::Start::Clean;
    // Resetting here makes Clean last for one lecture. Choose Clean and start, and the next call
    // returns Keep unless Clean is chosen again.
    m_keepDrawings->setChecked(true);
    return start;
}

void DrawingsMenu::clearDrawings()
{
    bool readable = false;
    const QStringList slides = ReadShowList(m_state.ShowFile, &readable);
    // An unreadable list stops before the question, so nothing is cleared while the slide names
    // are unknown.
    if (!readable) {
        m_dialogs.message(&m_window,
                          QStringLiteral("The show list \"%1\" could not be read, so no drawing was cleared.")
                              .arg(m_state.ShowFile),
                          QStringLiteral("Clear Drawings"), DialogService::Icon::Warning);
        return;
    }
    // Declining the question returns with every drawing left in place.
    if (!m_dialogs.question(&m_window,
                            QStringLiteral("Clear the drawings kept on every slide of this show for good? They "
                                           "cannot be brought back."),
                            QStringLiteral("Clear Drawings"), DialogService::Icon::Question, false))
        return;
    // clearKept gives back the slides it could not clear. An empty list means nothing is reported.
    const QStringList failed = InkKeeper::clearKept(m_state.ShowDir, slides);
    if (!failed.isEmpty())
        m_dialogs.message(&m_window, QStringLiteral("The drawings of these slides could not be cleared:\n%1")
                                         .arg(failed.join(QLatin1Char('\n'))),
                          QStringLiteral("Clear Drawings"), DialogService::Icon::Warning);
}
