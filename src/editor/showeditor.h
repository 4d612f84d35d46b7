#pragma once

#include "editor/audioattachments.h"
#include "editor/editorexits.h"
#include "editor/editornotes.h"
#include "editor/editorslides.h"
#include "editor/slidecopier.h"

#include <QObject>
#include <QPointer>
#include <QQueue>

#include <functional>

class CopyProgress;
class DialogService;
class QWidget;
class SharedState;

// One visit of the show editor on the open show, without a window of its
// own: it owns the slide list, the copies into the show folder, the sound
// attachments, the current slide's speaker notes and the ways out with
// their questions. The editor window is
// a view over it: it shows the list through the slides' signals and hands
// the lecturer's commands here.
//
// Copies run off the UI thread and list their slide when they end. So that
// nothing is lost to them, every question, every way out, every removal,
// move and undo waits until the copies in flight have ended (or the
// lecturer cancelled them, with their slides), then acts on the list as it
// is; the copy progress shows meanwhile. A question acts on the slide it
// asked about. Once a way out is taken, nothing more is done.
class ShowEditor : public QObject
{
    Q_OBJECT

public:
    // dialogParent: the window the messages and questions sit over.
    ShowEditor(SharedState &state, DialogService &dialogs, CopyProgress &progress, QWidget *dialogParent = nullptr,
               QObject *parent = nullptr);

    // Reads ShowFile afresh into the slide list; the last line read, for
    // the strip's first fill.
    QStringList load();

    // The picture that stands for a movie wherever the editor shows one.
    static QString moviePlaceholder();
    QString showDir() const;

    EditorSlides &slides() { return m_slides; }
    const EditorSlides &slides() const { return m_slides; }
    EditorExits &exits() { return m_exits; }
    SlideCopier &copier() { return m_copier; }
    // The notes of the slide in the name box when it is a slide of the
    // list; saved before every way out.
    EditorNotes &notes() { return m_notes; }
    bool isCopying() const { return m_copier.isBusy(); }

    // The file picked in the file list, a full path; empty when the list
    // holds no pick (nothing picked yet, or the list was refilled).
    QString pick() const { return m_pick; }
    void setPick(const QString &path);

    // Append Slide and Enter: the pick goes at the end; nothing without one.
    void appendPick();
    // A file from anywhere (a drop) goes at the end.
    void appendFile(const QString &path);
    // Asks, then inserts the pick before the slide in the number box.
    void insertPick();
    // Asks, then removes the slide that strip view j shows now.
    void removeView(int view);
    // The slide moves from one list position to another.
    void moveSlide(int from, int to);
    void undo();
    void redo();

    // Add: the picked sound becomes the next attachment of the slide in
    // the name box, copied in off the UI thread as slides are. Del: that
    // slide's attachments go. Both wait for the copies before them.
    void attachPick();
    void deleteAttachments();
    // The four attachment files of the slide, numbers 1 to 4 in order: the
    // full path of each that exists, else an empty string.
    QStringList attachmentsOf(const QString &entry) const;

    // The ways out: Save Show, Exit, Preview (mode 1) and Slide Show (0),
    // Credits.
    void saveShow();
    void exit();
    void start(int mode);
    void leaveForCredits();
    bool hasLeft() const { return m_left; }

signals:
    // Every copy asked for is done and the list changes after them are made.
    void copiesFinished();
    void attachmentsChanged();
    // A way out was taken; what comes next.
    void mainWindowRequested();
    void presentationRequested();
    void creditsRequested();

private:
    // Runs the step now, or once the copies in flight have ended.
    void whenCopiesEnd(std::function<void()> step);
    void runWaitingSteps();
    void leaveFor(void (EditorExits::*exitSignal)(), void (ShowEditor::*nextSignal)());
    // Runs a way out with ShowChanged as the exits see it; the question
    // clears it, a failed save leaves it set. False when the save failed.
    bool throughExit(const std::function<bool(std::int16_t &showChanged)> &exit);
    void tellOfLinesBeyondLimit(int lineCount);
    void followNameBox(const QString &name);

    SharedState &m_state;
    DialogService &m_dialogs;
    QPointer<QWidget> m_dialogParent;
    EditorSlides m_slides;
    SlideCopier m_copier;
    AudioAttachments m_attachments;
    EditorExits m_exits;
    EditorNotes m_notes;
    QString m_pick;
    QQueue<std::function<void()>> m_waitingSteps;
    bool m_left = false;
};
