#pragma once

#include "editor/previewhandover.h"
#include "editor/textslidethumbnail.h"

#include <QString>

class DialogService;
class ImageView;
class InkOverlay;
class PreviewEnlarger;
class ProcessLauncher;
class QWidget;
class SharedState;

// The preview at the top of the editor window: what it shows of a picked
// file or a slide (a movie as its placeholder, a text slide drawn as the
// presentation draws it), enlarging it, and handing it to the paint program
// or the effects editor.
class MoosePreview
{
public:
    MoosePreview(QWidget &window, ImageView &view, SharedState &state, DialogService &dialogs,
                 ProcessLauncher &launcher);

    // The file at the path, listed as name, in the preview.
    void show(const QString &path, const QString &name);
    // The picture at its own size, or the movie the placeholder stands for.
    void enlarge();
    void toPaintProgram();
    void toEffectsEditor();

    PreviewEnlarger &enlarger() { return *m_enlarger; }

private:
    ImageView &m_view;
    SharedState &m_state;
    PreviewEnlarger *m_enlarger;
    PreviewHandOver m_handOver;
    TextSlideThumbnail m_textSlides;
    // The drawing kept beside the slide previewed.
    InkOverlay *m_ink;
};
