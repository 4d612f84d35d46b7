#pragma once

#include <QString>

class MooseAudio;
class MoosePreview;
class SharedState;
class ShowEditor;
struct MooseControls;

// What the editor window has in hand: a file picked in the browser or a
// slide chosen in the strip, shown in the preview, with the controls that
// offer what can be done with it (append a pick, paint, enlarge). A pick
// is the slide-to-be; a slide chosen in the strip is the current slide
// and can only be renamed, not appended.
class MoosePick
{
public:
    MoosePick(MooseControls &ui, ShowEditor &editor, MoosePreview &preview, SharedState &state, MooseAudio &audio);

    // Nothing in hand, as when the window loads.
    void clear();
    // The file list was filled afresh: the pick went with its old entries.
    void listRefilled();
    // The file selected in the browser, or in audio mode a sound for the
    // current slide.
    void pickSelectedFile();
    // The slide in that view of the strip becomes the current one.
    void chooseStripSlide(int view);
    // The current slide's name as the name box shows it.
    void showSlideName(const QString &name);

private:
    void setAppendOffered(bool offered);
    void setPaintShown(bool shown);

    MooseControls &m_ui;
    ShowEditor &m_editor;
    MoosePreview &m_preview;
    SharedState &m_state;
    MooseAudio &m_audio;
};
