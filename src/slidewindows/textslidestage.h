#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class EffectLabel;
class ImageView;
class QWidget;

// Draws text slides away from the screen, as the picture window shows them:
// a hidden stage of the given size holds the lettering label and the
// picture holder that TextSlide dresses. Views that show a text slide as a
// picture (previews, thumbnails, the phone remote, the exported video) each
// keep one. Drawing uses widgets, so it runs on the user-interface thread.
class TextSlideStage
{
public:
    explicit TextSlideStage(const QSize &size);
    ~TextSlideStage();
    TextSlideStage(const TextSlideStage &) = delete;
    TextSlideStage &operator=(const TextSlideStage &) = delete;

    // The slide named as listed (a relative name is taken from the show
    // folder) at the stage's size; null when it draws nothing.
    QImage draw(const QString &slideName, const QString &showDir);

private:
    std::unique_ptr<QWidget> m_stage;
    EffectLabel *m_label;
    ImageView *m_view;
};
