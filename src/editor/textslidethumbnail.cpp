/*
 * Draws text slides through one TextSlideStage built at the slide window's designed size, scales
 * each drawing to the size asked for with its aspect ratio kept, and caches the result in a hash.
 */
#include "editor/textslidethumbnail.h"

#include "platform/twips.h"
#include "slidewindows/slidearea.h"
#include "slidewindows/textslidestage.h"

#include <QDateTime>
#include <QFileInfo>

TextSlideThumbnail::TextSlideThumbnail()
    : m_stage(std::make_unique<TextSlideStage>(
          Twips::toPixels(SlideArea::DesignedWidthTwips, SlideArea::DesignedHeightTwips)))
{
}

TextSlideThumbnail::~TextSlideThumbnail() = default;

QImage TextSlideThumbnail::of(const QString &slideName, const QString &showDir, const QSize &size)
{
    const QFileInfo file(showDir + slideName);
    // The key joins the file's absolute path, its modification time in milliseconds and the size,
    // so a saved change or a new size draws the slide again.
    const QString key = QStringLiteral("%1|%2|%3x%4")
                            .arg(file.absoluteFilePath())
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(size.width())
                            .arg(size.height());
    if (!m_drawn.contains(key)) {
        const QImage drawn = m_stage->draw(slideName, showDir);
        // A null drawing is cached as it is, so a slide that draws nothing is not drawn again for
        // the same key.
        m_drawn.insert(key, drawn.isNull() ? drawn
                                           : drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return m_drawn.value(key);
}
