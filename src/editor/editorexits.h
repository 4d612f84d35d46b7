#pragma once

#include <QObject>
#include <QStringList>

#include <cstdint>

class DialogService;
class QWidget;
class SharedState;

// The ways out of the editor and its save: Save Show, Exit, Preview and
// Slide Show, and the Credits button. Each offers to save the slide list
// (No is the default), saves it with a backup, tidies the show folder where
// that way out does, and then says which window comes next. The editor
// unloads itself on that signal, so the next way in reads the show list
// afresh.
//
// A save that fails is never passed over: the lecturer is told which file
// could not be written and why, the folder is not tidied (the files it
// would move are the only copies of the unsaved slides), and no way out is
// taken, so the editor stays open with its slide list to save again.
class EditorExits : public QObject
{
    Q_OBJECT

public:
    // The questions' wording and titles.
    static const QString SaveQuestion;
    static const QString StartTitle;
    static const QString ExitTitle;

    EditorExits(SharedState &state, DialogService &dialogs, QWidget *dialogParent = nullptr,
                QObject *parent = nullptr);

    // Save Show: asks, saves on Yes (clearing showChanged), then tidies
    // whatever the answer was, keeping every file the slides name. False
    // when the save failed.
    bool SaveShow(const QStringList &slides, std::int16_t &showChanged);

    // Exit: asks only when the list changed, then tidies and asks for the
    // main window. False (nothing taken) when the save failed.
    bool Exit(const QStringList &slides, std::int16_t &showChanged);

    // Preview (mode 1) and Slide Show (mode 0): offers to start at the
    // number box's slide when that is not 1, offers to save when the list
    // changed, sets PreviewMode and LectureEnd, and asks for the
    // presentation with the keyboard on its toolbar. False (nothing taken,
    // the start request as it was) when the save failed.
    bool StartFromEditor(int mode, const QString &numberBoxText, const QStringList &slides,
                         std::int16_t &showChanged);

    // The Credits button's release: asks whether to save even without
    // changes, then asks for the credits. No tidy. False when the save
    // failed.
    bool LeaveForCredits(const QStringList &slides);

    // Writes the list to ShowFile with "show.bak" as the backup; tells the
    // lecturer and returns false when it could not.
    bool SaveShowList(const QStringList &slides);

    // Moves the files that neither the saved list nor the editor's list
    // names into "Back".
    void TidyShowFolder(const QStringList &editorList);

signals:
    void mainWindowRequested();
    // The presentation toolbar starts the show and takes the keyboard.
    void presentationRequested();
    void creditsRequested();

private:
    bool askToSave(const QString &title);
    // Asks when the list changed, clearing the mark first; on a failed save
    // the mark is set again. False only when a save failed.
    bool offerSaveOfChanges(const QStringList &slides, std::int16_t &showChanged, const QString &title);

    SharedState &m_state;
    DialogService &m_dialogs;
    QWidget *m_dialogParent;
};
