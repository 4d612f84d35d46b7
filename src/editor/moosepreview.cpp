/*
 * Shows a file in the window's ImageView, choosing the decode kind from SlideKindOf(name). It also
 * hands whatever the view holds to the enlarged preview, the paint program or the effects editor.
 * Those three calls read the view's file and picture, so they act on whatever show last put there.
 */
#include "editor/moosepreview.h"

#include "editor/inkoverlay.h"
#include "editor/previewenlarger.h"
#include "editor/showeditor.h"
#include "pictures/imageview.h"
#include "presentation/presentationoptions.h"
#include "show/slidekind.h"
#include "state/sharedstate.h"

#include <QWidget>

MoosePreview::MoosePreview(QWidget &window, ImageView &view, SharedState &state, DialogService &dialogs,
                           ProcessLauncher &launcher)
    : m_view(view)
    , m_state(state)
    , m_enlarger(new PreviewEnlarger(state, &window))
    , m_handOver(dialogs, launcher, PresentationOptions::standard().paintProgram, &window)
    , m_ink(new InkOverlay(view))
{
}

void MoosePreview::show(const QString &path, const QString &name)
{
    m_view.prepareFor(ImageView::PictureKind::Ordinary);
    // The view is reset and hidden while the new file loads, then shown again at the end.
    m_view.hide();
    const SlideKind kind = SlideKindOf(name);
    m_view.prepareFor(kind == SlideKind::TargaPicture ? ImageView::PictureKind::Targa
                                                      : ImageView::PictureKind::Ordinary);
    if (kind == SlideKind::Text)
        m_view.showDecoded(path, m_textSlides.of(name, m_state.ShowDir, m_view.size()));
    else
        m_view.setFileName(path);
    if (kind == SlideKind::Movie) {
        m_view.prepareForFile(ShowEditor::moviePlaceholder(), ImageView::PictureKind::Ordinary);
        // The view then holds the movie placeholder, and the movie's real path is kept for
        // enlarge().
        m_state.PreviewMoviePath = path;
    }
    // Movies get no kept ink; an empty path is passed instead.
    m_ink->showKeptFor(kind == SlideKind::Movie ? QString() : path);
    m_view.show();
}

void MoosePreview::enlarge()
{
    // PreviewMoviePath is whatever movie show() last recorded. Showing a picture later does not
    // clear it.
    m_enlarger->OpenEnlargedPreview(m_view.fileName(), ShowEditor::moviePlaceholder(), m_state.PreviewMoviePath,
                                    m_view.picture());
}

void MoosePreview::toPaintProgram()
{
    m_handOver.toPaintProgram(m_view.picture(), m_view.fileName());
}

void MoosePreview::toEffectsEditor()
{
    m_handOver.toEffectsEditor(m_view.picture(), m_view.fileName(), m_state.HomeDir);
}
