#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class EnlargedPreview;
class MovieWindow;
class SharedState;

// What enlarging the editor's preview opens: a picture at its natural size
// in the enlarged preview window, or, where the preview shows the movie
// placeholder, the movie it stands for in the movie window. The editor is
// hidden behind the picture and stays beneath the movie; either way it is
// handed back when the lecturer leaves, and its next activation finds
// ReturnFromPreview set.
class PreviewEnlarger : public QObject
{
    Q_OBJECT

public:
    explicit PreviewEnlarger(SharedState &state, QObject *parent = nullptr);
    ~PreviewEnlarger() override;

    // previewFile is the preview's FileName ("" when empty), picture what
    // it shows at its natural size. A picture cancels a start request left
    // by the slide selector.
    void OpenEnlargedPreview(const QString &previewFile, const QString &placeholderPath,
                             const QString &previewMoviePath, const QImage &picture);

    // True once after an enlargement was asked for: reads and clears the
    // shared ReturnFromPreview, which nothing else writes, so the editor's
    // activation consumes it here.
    bool takeReturnFromPreview();

    EnlargedPreview *enlargedPreview() const;
    MovieWindow *movieWindow() const;

signals:
    // The picture is on screen: the editor hides until editorReturned.
    void editorHideRequested();
    // The lecturer left the picture or the movie: the editor is shown again.
    void editorReturned();

private:
    void playMovie(const QString &moviePath);
    void enlargePicture(const QImage &picture);

    SharedState &m_state;
    QPointer<EnlargedPreview> m_enlarged;
    QPointer<MovieWindow> m_movie;
};
