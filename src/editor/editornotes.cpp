#include "editor/editornotes.h"

#include "platform/dialogservice.h"
#include "show/speakernotes.h"

#include <QWidget>

EditorNotes::EditorNotes(DialogService &dialogs, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_dialogParent(dialogParent)
{
}

void EditorNotes::showSlide(const QString &showDir, const QString &slideName)
{
    if (showDir == m_showDir && slideName == m_slide)
        return;
    save();
    m_showDir = showDir;
    m_slide = slideName;
    m_text = slideName.isEmpty() ? QString() : SpeakerNotes::read(showDir, slideName);
    m_edited = false;
    emit loaded(m_text, !slideName.isEmpty());
}

void EditorNotes::edit(const QString &text)
{
    if (m_slide.isEmpty() || text == m_text)
        return;
    m_text = text;
    m_edited = true;
}

bool EditorNotes::save()
{
    if (!m_edited)
        return true;
    if (!SpeakerNotes::write(m_showDir, m_slide, m_text)) {
        m_dialogs.message(m_dialogParent,
                          QStringLiteral("Could not save the notes of %1 to %2.")
                              .arg(m_slide, m_showDir + SpeakerNotes::fileName(m_slide)),
                          QStringLiteral("Slide Sorter"), DialogService::Icon::Critical);
        return false;
    }
    m_edited = false;
    return true;
}
