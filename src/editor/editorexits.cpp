/*
 * Carries out the editor's ways out against SharedState, asking and telling through DialogService.
 * Each way out asks through askToSave, via offerSaveOfChanges where only a changed list is asked
 * about, and then saves with SaveShowList. On success it tidies the folder where that way out does
 * and emits the signal for the next window. The caller's showChanged mark is changed in place and
 * gets its earlier value back when a save fails; StartFromEditor likewise restores the start
 * request it set.
 */
#include "editor/editorexits.h"

#include "platform/dialogservice.h"
#include "presentation/lecturetiming.h"
#include "show/foldertidy.h"
#include "show/showlist.h"
#include "state/sharedstate.h"

const QString EditorExits::SaveQuestion = QStringLiteral("Backup & Save the Present Show?");
const QString EditorExits::StartTitle = QStringLiteral("Vaviva Zor");
const QString EditorExits::ExitTitle = QStringLiteral("MsgBox Demonstration");

namespace {

// The number box's text read as a number the way the editor shows it: a
// whole number, 0 when the text holds none.
int numberBoxValue(const QString &text)
{
    // " 3.6 " gives 4, "2" gives 2, and text with no number gives 0.
    return qRound(text.trimmed().toDouble());
}

} // namespace

EditorExits::EditorExits(SharedState &state, DialogService &dialogs, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_dialogParent(dialogParent)
{
}

bool EditorExits::askToSave(const QString &title)
{
    return m_dialogs.question(m_dialogParent, SaveQuestion, title, DialogService::Icon::Critical, false);
}

bool EditorExits::offerSaveOfChanges(const QStringList &slides, std::int16_t &showChanged,
                                     const QString &title)
{
    // Only a mark of exactly 1 means changes; any other value lets the way out go on without a
    // question.
    if (showChanged != 1)
        return true;
    // The mark is cleared before asking, so answering No leaves the list marked as unchanged.
    showChanged = 0;
    if (!askToSave(title) || SaveShowList(slides))
        return true;
    showChanged = 1;
    return false;
}

bool EditorExits::SaveShow(const QStringList &slides, std::int16_t &showChanged)
{
    // Asked whatever the change mark says.
    if (askToSave(SaveQuestion)) {
        const std::int16_t before = showChanged;
        showChanged = 0;
        if (!SaveShowList(slides)) {
            // The earlier mark comes back and the folder is not tidied.
            showChanged = before;
            return false;
        }
    }
    // Reached after a successful save or a No answer.
    TidyShowFolder(slides);
    return true;
}

bool EditorExits::Exit(const QStringList &slides, std::int16_t &showChanged)
{
    if (!offerSaveOfChanges(slides, showChanged, ExitTitle))
        return false;
    TidyShowFolder(slides);
    emit mainWindowRequested();
    return true;
}

bool EditorExits::StartFromEditor(int mode, const QString &numberBoxText, const QStringList &slides,
                                  std::int16_t &showChanged)
{
    const std::int16_t pendingBefore = m_state.StartAtPending;
    const std::int16_t slideBefore = m_state.StartAtSlide;
    const int number = numberBoxValue(numberBoxText);
    // Any number but 1 is offered, including 0 from empty or unreadable text. On No, the start
    // request stays as it was.
    if (number != 1
        && m_dialogs.question(m_dialogParent, QStringLiteral("Start Show at ") + numberBoxText, StartTitle,
                              DialogService::Icon::Critical, false)) {
        m_state.StartAtPending = 1;
        m_state.StartAtSlide = static_cast<std::int16_t>(number);
    }
    if (!offerSaveOfChanges(slides, showChanged, StartTitle)) {
        // The show does not start, so no request is left for a later one.
        m_state.StartAtPending = pendingBefore;
        m_state.StartAtSlide = slideBefore;
        return false;
    }
    // The mode and lecture start are set, and the presentation asked for, only after no save has
    // failed.
    m_state.PreviewMode = static_cast<std::int16_t>(mode);
    LectureTiming::startLectureHour(m_state);
    emit presentationRequested();
    return true;
}

bool EditorExits::LeaveForCredits(const QStringList &slides)
{
    // Asks even when nothing changed and leaves the change mark alone; No goes straight to the
    // credits.
    if (askToSave(ExitTitle) && !SaveShowList(slides))
        return false;
    emit creditsRequested();
    return true;
}

bool EditorExits::SaveShowList(const QStringList &slides)
{
    const ShowListSaveResult result = WriteShowList(m_state.ShowDir, m_state.ShowFile, slides);
    if (result.saved)
        return true;
    // The failure message gives the show file and the error from WriteShowList.
    m_dialogs.message(m_dialogParent,
                      QStringLiteral("The show list %1 could not be saved.\n%2\n\nThe editor stays open with "
                                     "your slides, so you can save them again once the folder can be written.")
                          .arg(m_state.ShowFile, result.error),
                      QStringLiteral("Show Not Saved"), DialogService::Icon::Critical);
    return false;
}

void EditorExits::TidyShowFolder(const QStringList &editorList)
{
    FolderTidy::tidy(m_state.ShowDir, m_state.ShowFile, editorList);
}
