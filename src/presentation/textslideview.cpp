/*
 * Reads a text slide file, renders it once through the text slide renderer into a cached image and
 * paints that image; a resize renders it again at the new size. Mouse presses go on as numbered
 * button signals.
 */
#include "presentation/textslideview.h"

#include "controls/pictureloader.h"
#include "presentation/textsliderenderer.h"
#include "presentation/textslidefile.h"
#include "presentation/windowlook.h"
#include "shell/filesystemfunctions.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>

namespace {

QString resolved(const QString &name, const QString &showDir)
{
    // Empty and absolute names pass unchanged; others are joined to the show folder after
    // backslashes become slashes.
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    // Show lists and text slides written elsewhere may carry backslashes.
    return QDir(showDir).filePath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

} // namespace

TextSlideView::TextSlideView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TextSlideLabel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextSlideView::showSlide(const QString &slideName, const QString &showDir)
{
    const TextSlideFile file = TextSlideFile::read(resolved(slideName, showDir));
    m_background = file.hasBackground() ? PictureLoader::loadToFit(resolved(file.background(), showDir), size())
                                        : QImage();
    // The texture is loaded once, from the folder above the program's folder, and kept for later
    // slides.
    if (m_texture.isNull())
        m_texture = PictureLoader::load(ParentOfProgramFolder() + QStringLiteral("fxfire1.bmp"));
    m_caption = file.caption();
    redraw();
    show();
    raise();
}

void TextSlideView::redraw()
{
    // An empty size has nothing to draw; resizeEvent renders once the widget has a size.
    if (size().isEmpty())
        return;
    m_picture = TextSlideRenderer::render(size(), m_background, m_texture, m_caption);
    update();
}

void TextSlideView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void TextSlideView::resizeEvent(QResizeEvent *)
{
    redraw();
}

void TextSlideView::mousePressEvent(QMouseEvent *event)
{
    if (const int button = WindowLook::buttonNumber(*event))
        emit mouseButton(button);
}
