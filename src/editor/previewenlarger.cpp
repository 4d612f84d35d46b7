#include "editor/previewenlarger.h"

#include "editor/enlargedpreview.h"
#include "slidewindows/moviewindow.h"
#include "state/sharedstate.h"

#include <utility>

PreviewEnlarger::PreviewEnlarger(SharedState &state, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
}

PreviewEnlarger::~PreviewEnlarger()
{
    delete m_enlarged;
    delete m_movie;
}

void PreviewEnlarger::OpenEnlargedPreview(const QString &previewFile, const QString &placeholderPath,
                                          const QString &previewMoviePath, const QImage &picture)
{
    m_state.ReturnFromPreview = 1;
    if (previewFile.isEmpty())
        return;
    if (previewFile == placeholderPath)
        return playMovie(previewMoviePath);
    // A file no reader took would open an empty window too small to see,
    // with the editor hidden behind it and nothing to click.
    if (picture.isNull())
        return;
    m_state.StartAtPending = 0;
    m_state.StartAtSlide = 1;
    enlargePicture(picture);
}

EnlargedPreview *PreviewEnlarger::enlargedPreview() const
{
    return m_enlarged;
}

MovieWindow *PreviewEnlarger::movieWindow() const
{
    return m_movie;
}

bool PreviewEnlarger::takeReturnFromPreview()
{
    return std::exchange(m_state.ReturnFromPreview, std::int16_t(0)) == 1;
}

void PreviewEnlarger::playMovie(const QString &moviePath)
{
    // A preview still playing ends first, which clears the flag it set.
    delete m_movie;
    m_state.EditorMoviePreview = 1;
    m_movie = new MovieWindow(m_state);
    connect(m_movie, &MovieWindow::previewLeft, this, [this] {
        m_movie->deleteLater();
        emit editorReturned();
    });
    m_movie->playMovie(moviePath, 0);
}

void PreviewEnlarger::enlargePicture(const QImage &picture)
{
    delete m_enlarged;
    m_enlarged = new EnlargedPreview;
    connect(m_enlarged, &EnlargedPreview::closed, this, &PreviewEnlarger::editorReturned);
    emit editorHideRequested();
    m_enlarged->showPicture(picture);
}
