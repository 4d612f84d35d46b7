/*
 * Puts the preview's picture on the application clipboard, then starts the paint program or the
 * effects editor on the preview's file. Both routes go through putOnClipboard first.
 */
#include "editor/previewhandover.h"

#include "state/filesystemfunctions.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>

PreviewHandOver::PreviewHandOver(DialogService &dialogs, ProcessLauncher &launcher, const QString &paintProgram,
                                 QWidget *dialogParent)
    : m_paintExport(dialogs, launcher, paintProgram)
    , m_effectsEditor(launcher, dialogs)
    , m_dialogParent(dialogParent)
{
}

void PreviewHandOver::putOnClipboard(const QImage &picture)
{
    QClipboard *clipboard = QApplication::clipboard();
    // Clearing first means a null picture leaves the clipboard empty rather than holding its old
    // contents.
    clipboard->clear();
    if (!picture.isNull())
        clipboard->setImage(picture);
}

void PreviewHandOver::toPaintProgram(const QImage &picture, const QString &previewFile)
{
    putOnClipboard(picture);
    m_paintExport.startPaintProgram(previewFile, m_dialogParent);
}

void PreviewHandOver::toEffectsEditor(const QImage &picture, const QString &previewFile, const QString &homeDir)
{
    putOnClipboard(picture);
    // The effects editor gets ShortPath's form of the file as its one argument.
    m_effectsEditor.run(m_dialogParent, homeDir, {ShortPath(previewFile)});
}
