/*
 * Keeps the current slide's speaker notes in memory and writes them through SpeakerNotes only
 * after edit() has marked them changed. showSlide() is the one path between slides: it runs save()
 * first, and if the write fails it returns before the slide, text or edited flag change, and
 * heldBack carries the old slide's name. save() and saveBeforeLeaving() both use write(); the
 * first reports a failure, the second asks whether to go on.
 */
#include "editor/editornotes.h"

#include "platform/dialogservice.h"
#include "show/speakernotes.h"

#include <QWidget>

namespace {
const QString kTitle = QStringLiteral("Slide Sorter");
}

EditorNotes::EditorNotes(DialogService &dialogs, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_dialogParent(dialogParent)
{
}

void EditorNotes::showSlide(const QString &showDir, const QString &slideName)
{
    // Choosing the current slide again reloads nothing, so typed text is not replaced by the
    // file's; it only clears a held-back state.
    if (showDir == m_showDir && slideName == m_slide)
        return setHeldBack(false);
    if (!save())
        return setHeldBack(true);
    setHeldBack(false);
    m_showDir = showDir;
    m_slide = slideName;
    // An empty name reads no file, and loaded() then gets editable false.
    m_text = slideName.isEmpty() ? QString() : SpeakerNotes::read(showDir, slideName);
    m_edited = false;
    emit loaded(m_text, !slideName.isEmpty());
}

void EditorNotes::setHeldBack(bool held)
{
    // Clearing when nothing is held raises no signal, so the caption is not reset on every slide
    // change.
    if (!held && !m_heldBack)
        return;
    m_heldBack = held;
    emit heldBack(held ? m_slide : QString());
}

void EditorNotes::edit(const QString &text)
{
    if (m_slide.isEmpty() || text == m_text)
        return;
    m_text = text;
    m_edited = true;
}

bool EditorNotes::write()
{
    if (!m_edited)
        return true;
    // On failure m_edited stays true, so the next save or slide change tries the write again.
    if (!SpeakerNotes::write(m_showDir, m_slide, m_text))
        return false;
    m_edited = false;
    return true;
}

QString EditorNotes::notesPath() const
{
    return m_showDir + SpeakerNotes::fileName(m_slide);
}

bool EditorNotes::save()
{
    if (write())
        return true;
    m_dialogs.message(m_dialogParent,
                      QStringLiteral("Could not save the notes of %1 to %2.\nThey stay in the notes box, so "
                                     "you can save them once the folder can be written.")
                          .arg(m_slide, notesPath()),
                      kTitle, DialogService::Icon::Critical);
    return false;
}

bool EditorNotes::saveBeforeLeaving()
{
    return write()
           || m_dialogs.question(m_dialogParent,
                                 QStringLiteral("Could not save the notes of %1 to %2.\n\nLeave the editor "
                                                "without them? No keeps them in the notes box.")
                                     .arg(m_slide, notesPath()),
                                 kTitle, DialogService::Icon::Critical, false);
}
