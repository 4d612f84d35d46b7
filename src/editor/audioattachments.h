#pragma once

#include "platform/filecopy.h"

#include <QString>

class DialogService;
class QWidget;

// The sound clips attached to a slide: up to four files named after the
// slide with ".1" to ".4", each a copy of a wave file the lecturer picked
// (the copying itself is the editor's, off the UI thread).
// Numbers are taken lowest free first, looked up case-blind as the show
// folder's names are. The lecturer is told the number's colour, the limit,
// or what could not be copied or deleted.
class AudioAttachments
{
public:
    static constexpr int MaxAttachments = 4;

    AudioAttachments(DialogService &dialogs, QWidget *dialogParent = nullptr);

    // The number the slide's next attachment takes: the lowest free one.
    // 0 when all four are taken or the slide name holds a folder part; the
    // lecturer is told. The caller stops its sound and hides its Add and
    // Del buttons first.
    int freeNumber(const QString &showDir, const QString &slideName);

    // Tells the lecturer how the copy of the sound as the attachment of
    // that number went: the number's colour, or what could not be copied.
    void tellAttached(int number, const QString &source, const QString &target, const FileCopy::Result &copied);

    // Deletes every attachment of the slide; true when none is left. The
    // caller stops its sound first.
    bool DeleteAttachments(const QString &showDir, const QString &slideName);

    // "Audio 1 (white)" ... "Audio 4 (yellow)": the number in the colour of
    // the editor's key and of the toolbar's attachment buttons.
    static QString colourMessage(int number);

private:
    bool refusesFolderPart(const QString &slideName);
    void tell(const QString &text, bool failure);

    DialogService &m_dialogs;
    QWidget *m_dialogParent;
};
