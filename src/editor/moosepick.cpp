/*
 * Keeps the preview, the append offer and the paint button in step with what the window has in
 * hand. pickSelectedFile builds a path from the browser, records it as the editor's pick, then
 * passes a sound to MooseAudio or shows a picture through MoosePreview and stores SharedState's
 * CurrentSlidePath. chooseStripSlide does the same for a slide in a strip view and withdraws the
 * append offer.
 */
#include "editor/moosepick.h"

#include "editor/editorslides.h"
#include "editor/filelistbox.h"
#include "editor/moosecontrols.h"
#include "editor/mooseaudio.h"
#include "editor/moosepreview.h"
#include "editor/showeditor.h"
#include "pictures/imageview.h"
#include "platform/programfolder.h"
#include "show/slidekind.h"
#include "state/sharedstate.h"
#include "widgets/bevelbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool isMovie(const QString &name)
{
    return SlideKindOf(name) == SlideKind::Movie;
}

} // namespace

MoosePick::MoosePick(MooseControls &ui, ShowEditor &editor, MoosePreview &preview, SharedState &state,
                     MooseAudio &audio)
    : m_ui(ui)
    , m_editor(editor)
    , m_preview(preview)
    , m_state(state)
    , m_audio(audio)
{
}

void MoosePick::clear()
{
    // clear leaves the editor's pick as it was; only listRefilled empties it.
    setPaintShown(false);
    m_ui.preview->setEnabled(false);
    setAppendOffered(false);
}

void MoosePick::listRefilled()
{
    m_editor.setPick(QString());
    setAppendOffered(false);
    m_ui.preview->setEnabled(false);
}

void MoosePick::pickSelectedFile()
{
    const QString name = m_ui.files->selectedName();
    // With no selection, nothing changes.
    if (name.isEmpty())
        return;
    // Folder and name are joined with no separator added, so the path relies on folder() ending in
    // one.
    const QString path = m_ui.files->folder() + name;
    setPaintShown(true);
    m_ui.preview->setEnabled(true);
    setAppendOffered(true);
    m_editor.setPick(path);
    // In audio mode the preview and CurrentSlidePath stay as they were.
    if (m_audio.isOn())
        return m_audio.picked(path);
    m_preview.show(path, name);
    m_state.CurrentSlidePath = isMovie(name) ? ShowEditor::moviePlaceholder() : path;
    m_ui.files->setFocus();
}

// The slide becomes the current one and shows in the preview; the pick in
// the file list stays what it was.
void MoosePick::chooseStripSlide(int view)
{
    EditorSlides &slides = m_editor.slides();
    const QString entry = slides.entryInView(view);
    slides.selectView(view);
    m_preview.show(m_state.ShowDir + entry, entry);
    // CurrentSlidePath changes only for a movie in any view, or for any slide in view 2. A picture
    // in view 0 leaves it unchanged.
    if (isMovie(entry) || view == 2)
        m_state.CurrentSlidePath = isMovie(entry) ? ShowEditor::moviePlaceholder() : m_state.ShowDir + entry;
    m_ui.preview->setEnabled(false);
    setAppendOffered(false);
    m_ui.name->setFocus();
}

void MoosePick::showSlideName(const QString &name)
{
    setPaintShown(true);
    m_ui.attach->setText(QStringLiteral("Add to ") + name);
    // The preview loads this name from the program folder, not from ShowDir.
    m_ui.preview->setFileName(ProgramFolder::path() + name);
    m_ui.files->setFocus();
}

void MoosePick::setPaintShown(bool shown)
{
    m_ui.paint->setVisible(shown);
    m_ui.paintCaption->setVisible(shown);
    m_ui.enlargeHint->setVisible(shown);
}

void MoosePick::setAppendOffered(bool offered)
{
    // The append button and its caption appear and disappear together, and the button is never
    // enabled while hidden.
    m_ui.append->setEnabled(offered);
    m_ui.append->setVisible(offered);
    m_ui.appendCaption->setVisible(offered);
}
