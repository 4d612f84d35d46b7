#include "editor/textslidethumbnail.h"

#include "pictures/imageview.h"
#include "platform/twips.h"
#include "slidewindows/slidearea.h"
#include "slidewindows/textslide.h"
#include "widgets/effectlabel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QWidget>

TextSlideThumbnail::TextSlideThumbnail()
    : m_host(std::make_unique<QWidget>())
    , m_label(new EffectLabel(m_host.get()))
    , m_view(new ImageView(m_host.get()))
{
    m_label->resize(Twips::toPixels(SlideArea::DesignedWidthTwips, SlideArea::DesignedHeightTwips));
}

TextSlideThumbnail::~TextSlideThumbnail() = default;

QImage TextSlideThumbnail::of(const QString &slideName, const QString &showDir, const QSize &size)
{
    const QFileInfo file(showDir + slideName);
    const QString key = QStringLiteral("%1|%2|%3x%4")
                            .arg(file.absoluteFilePath())
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(size.width())
                            .arg(size.height());
    if (!m_drawn.contains(key)) {
        const QImage drawn = TextSlide::show(*m_label, *m_view, slideName, showDir);
        m_drawn.insert(key, drawn.isNull() ? drawn
                                           : drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return m_drawn.value(key);
}
