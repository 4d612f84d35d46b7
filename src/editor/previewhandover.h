#pragma once

#include "presentation/effectseditorcommand.h"
#include "presentation/paintexport.h"

#include <QString>

class DialogService;
class ProcessLauncher;
class QImage;
class QWidget;

// Hands the editor's preview to an outside picture program: the picture
// goes on the clipboard as a bitmap, then the paint program or the effects
// editor starts on the preview's file. When the program is missing or does
// not start, the lecturer is told which one.
class PreviewHandOver
{
public:
    PreviewHandOver(DialogService &dialogs, ProcessLauncher &launcher, const QString &paintProgram,
                    QWidget *dialogParent = nullptr);

    // "MS Paint": the paint program with the preview's file as its argument.
    void toPaintProgram(const QImage &picture, const QString &previewFile);

    // "Special Effx": HomeDir + "ArtZelk.exe" with one argument, the short
    // form of the preview's file ("" when the preview is empty).
    void toEffectsEditor(const QImage &picture, const QString &previewFile, const QString &homeDir);

    // Replaces the clipboard's contents with the picture; an empty preview
    // leaves the clipboard empty.
    static void putOnClipboard(const QImage &picture);

private:
    PaintExport m_paintExport;
    EffectsEditorCommand m_effectsEditor;
    QWidget *m_dialogParent;
};
