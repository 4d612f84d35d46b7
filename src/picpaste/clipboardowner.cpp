/*
 * Puts a loaded picture on the system clipboard and signals once another program replaces it.
 */
#include "picpaste/clipboardowner.h"

#include "pictures/pictureloader.h"

#include <QClipboard>

ClipboardOwner::ClipboardOwner(QClipboard *clipboard, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
{
}

bool ClipboardOwner::offer(const QString &picturePath)
{
    // Clearing first means a picture that fails to load leaves no older clipboard content behind.
    m_clipboard->clear(QClipboard::Clipboard);
    const QImage picture = PictureLoader::load(picturePath);
    if (picture.isNull())
        return false;
    m_clipboard->setImage(picture, QClipboard::Clipboard);
    connect(m_clipboard, &QClipboard::dataChanged, this, &ClipboardOwner::clipboardChanged);
    return true;
}

void ClipboardOwner::clipboardChanged()
{
    // dataChanged can also come from this process's own changes. Only lost ownership counts as a
    // release.
    if (!m_clipboard->ownsClipboard())
        emit released();
}
