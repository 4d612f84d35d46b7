#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class TextSlideStage;

// Draws text slides for the editor as the presentation draws them: the
// caption in 3-D fire lettering over the slide's background, at the slide
// window's designed size, then scaled down to fit the size asked for. Each
// drawing is kept until its file changes, so scrolling over a text slide
// draws it once.
class TextSlideThumbnail
{
public:
    TextSlideThumbnail();
    ~TextSlideThumbnail();

    // The slide named as listed; null when it draws nothing.
    QImage of(const QString &slideName, const QString &showDir, const QSize &size);

private:
    std::unique_ptr<TextSlideStage> m_stage;
    QHash<QString, QImage> m_drawn;
};
