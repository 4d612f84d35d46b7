#include "editor/showeditor.h"

#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "show/showlist.h"
#include "state/sharedstate.h"

#include <QFileInfo>
#include <QWidget>

namespace {

const QString kSorterTitle = QStringLiteral("Slide Sorter");

} // namespace

ShowEditor::ShowEditor(SharedState &state, DialogService &dialogs, CopyProgress &progress, QWidget *dialogParent,
                       QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_dialogParent(dialogParent)
    , m_copier(dialogs, progress, dialogParent)
    , m_attachments(dialogs, dialogParent)
    , m_exits(state, dialogs, dialogParent)
    , m_notes(dialogs, dialogParent)
{
    connect(&m_slides, &EditorSlides::nameChanged, this, &ShowEditor::followNameBox);
    connect(&m_copier, &SlideCopier::idle, this, [this] {
        runWaitingSteps();
        if (!m_copier.isBusy())
            emit copiesFinished();
    });
    leaveFor(&EditorExits::mainWindowRequested, &ShowEditor::mainWindowRequested);
    leaveFor(&EditorExits::presentationRequested, &ShowEditor::presentationRequested);
    leaveFor(&EditorExits::creditsRequested, &ShowEditor::creditsRequested);
}

QString ShowEditor::moviePlaceholder()
{
    return ProgramFolder::path() + QStringLiteral("AviMovieFIle.bmp");
}

QString ShowEditor::showDir() const
{
    return m_state.ShowDir;
}

// The name box names the current slide once it holds a slide of the list;
// while the lecturer types another name, no slide's notes are open.
void ShowEditor::followNameBox(const QString &name)
{
    const bool listed = m_slides.entries().contains(name, Qt::CaseInsensitive);
    m_notes.showSlide(showDir(), listed ? name : QString());
}

QStringList ShowEditor::load()
{
    const QStringList lines = ReadShowList(m_state.ShowFile);
    m_slides.load(lines);
    tellOfLinesBeyondLimit(int(lines.size()));
    return lines;
}

// A list longer than the editor can show: the lecturer is told once at load
// that its last lines are kept but not shown.
void ShowEditor::tellOfLinesBeyondLimit(int lineCount)
{
    if (m_slides.linesBeyondLimit().isEmpty())
        return;
    m_dialogs.message(m_dialogParent,
                      QStringLiteral("The show list \"%1\" names %2 slides, more than the %3 the editor can "
                                     "show. The strip shows the first %3; the others stay at the end of the "
                                     "list when it is saved.")
                          .arg(m_state.ShowFile)
                          .arg(lineCount)
                          .arg(EditorSlides::kMaximumSlides),
                      kSorterTitle, DialogService::Icon::Information);
}

void ShowEditor::setPick(const QString &path)
{
    m_pick = path;
    m_state.PickedFile = path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

void ShowEditor::whenCopiesEnd(std::function<void()> step)
{
    if (m_left)
        return;
    if (!m_copier.isBusy() && m_waitingSteps.isEmpty())
        return step();
    m_waitingSteps.enqueue(std::move(step));
    m_copier.hurry();
}

// A step may start a copy of its own (an insertion); the steps after it
// wait for that one too.
void ShowEditor::runWaitingSteps()
{
    while (!m_waitingSteps.isEmpty() && !m_copier.isBusy() && !m_left)
        m_waitingSteps.dequeue()();
    if (m_left)
        m_waitingSteps.clear();
}

void ShowEditor::appendPick()
{
    if (!m_pick.isEmpty())
        appendFile(m_pick);
}

void ShowEditor::appendFile(const QString &path)
{
    if (m_left)
        return;
    m_copier.copy(path, m_state.ShowDir, [this](const QString &name) {
        if (!m_slides.append(name))
            m_dialogs.message(m_dialogParent,
                              QStringLiteral("The show already holds %1 slides, the most it can hold: "
                                             "\"%2\" was not added.")
                                  .arg(EditorSlides::kMaximumSlides)
                                  .arg(name),
                              QStringLiteral("Append Slide"), DialogService::Icon::Warning);
    });
}

// The slide goes where the number box pointed when the lecturer said Yes.
void ShowEditor::insertPick()
{
    if (m_pick.isEmpty())
        return;
    whenCopiesEnd([this, source = m_pick] {
        if (!m_dialogs.question(m_dialogParent,
                                QStringLiteral("Insert this Slide before Number %1?").arg(m_slides.number()),
                                kSorterTitle, DialogService::Icon::Critical, false))
            return;
        const int position = m_slides.number().toInt() - 1;
        m_copier.copy(source, m_state.ShowDir,
                      [this, position](const QString &name) { m_slides.insertAt(position, name); });
    });
}

// The slide is the one the lecturer double-clicked, wherever the copies
// ending meanwhile have moved the strip. A view past the end of the list
// shows no slide: there is nothing to ask about.
void ShowEditor::removeView(int view)
{
    const quint64 slide = m_slides.idAt(m_slides.position() + view);
    if (slide == 0)
        return;
    whenCopiesEnd([this, slide] {
        if (m_dialogs.question(m_dialogParent, QStringLiteral("Remove this Slide?"), QStringLiteral("Delete Slide"),
                               DialogService::Icon::Question, false))
            m_slides.removeSlide(slide);
    });
}

void ShowEditor::moveSlide(int from, int to)
{
    const quint64 slide = m_slides.idAt(from);
    const quint64 target = m_slides.idAt(to);
    whenCopiesEnd([this, slide, target] { m_slides.moveSlide(m_slides.positionOf(slide), m_slides.positionOf(target)); });
}

void ShowEditor::undo()
{
    whenCopiesEnd([this] { m_slides.history().undo(); });
}

void ShowEditor::redo()
{
    whenCopiesEnd([this] { m_slides.history().redo(); });
}

// The sound goes to the slide in the name box when Add was pressed, under
// the number free once the copies before it have ended; Del waits for them
// too, so that no attachment copied in lands after it.
void ShowEditor::attachPick()
{
    if (m_pick.isEmpty())
        return;
    whenCopiesEnd([this, source = m_pick, slide = m_slides.name()] {
        const int number = m_attachments.freeNumber(m_state.ShowDir, slide);
        if (number == 0)
            return;
        const QString target = m_state.ShowDir + AttachmentName(slide, number);
        m_copier.copyTo(source, target, [this, number, source, target](const FileCopy::Result &copied) {
            m_attachments.tellAttached(number, source, target, copied);
            emit attachmentsChanged();
        });
    });
}

void ShowEditor::deleteAttachments()
{
    whenCopiesEnd([this, slide = m_slides.name()] {
        m_attachments.DeleteAttachments(m_state.ShowDir, slide);
        emit attachmentsChanged();
    });
}

QStringList ShowEditor::attachmentsOf(const QString &entry) const
{
    QStringList paths;
    for (int number = 1; number <= AudioAttachments::MaxAttachments; ++number) {
        const QString found = entry.isEmpty() ? QString() : CaseBlindLookup::find(m_state.ShowDir, AttachmentName(entry, number));
        paths << (found.isEmpty() ? QString() : m_state.ShowDir + found);
    }
    return paths;
}

// A tidy moves the files of removed slides into "Back": undoing past it
// would list files that are no longer there, so the history starts again.
void ShowEditor::saveShow()
{
    whenCopiesEnd([this] {
        m_notes.save();
        if (throughExit([this](std::int16_t &changed) { return m_exits.SaveShow(m_slides.listToSave(), changed); }))
            m_slides.history().clear();
    });
}

void ShowEditor::exit()
{
    whenCopiesEnd([this] {
        if (m_notes.saveBeforeLeaving())
            throughExit([this](std::int16_t &changed) { return m_exits.Exit(m_slides.listToSave(), changed); });
    });
}

void ShowEditor::start(int mode)
{
    whenCopiesEnd([this, mode] {
        if (!m_notes.saveBeforeLeaving())
            return;
        throughExit([this, mode](std::int16_t &changed) {
            return m_exits.StartFromEditor(mode, m_slides.number(), m_slides.listToSave(), changed);
        });
    });
}

void ShowEditor::leaveForCredits()
{
    whenCopiesEnd([this] {
        if (m_notes.saveBeforeLeaving())
            m_exits.LeaveForCredits(m_slides.listToSave());
    });
}

bool ShowEditor::throughExit(const std::function<bool(std::int16_t &showChanged)> &exit)
{
    std::int16_t changed = m_slides.showChanged();
    const bool done = exit(changed);
    if (changed == 0)
        m_slides.clearShowChanged();
    return done;
}

void ShowEditor::leaveFor(void (EditorExits::*exitSignal)(), void (ShowEditor::*nextSignal)())
{
    connect(&m_exits, exitSignal, this, [this, nextSignal] {
        m_left = true;
        emit(this->*nextSignal)();
    });
}
