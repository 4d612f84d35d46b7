#pragma once

#include <QString>

class DialogService;
class QWidget;

// The sound clips attached to a slide: up to four files named after the
// slide with ".1" to ".4", each a copy of a wave file the lecturer picked.
// Numbers are taken lowest free first, looked up case-blind as the show
// folder's names are. The lecturer is told the number's colour, the limit,
// or what could not be copied or deleted.
class AudioAttachments
{
public:
    static constexpr int MaxAttachments = 4;

    AudioAttachments(DialogService &dialogs, QWidget *dialogParent = nullptr);

    // Copies the picked sound (sourceFolder + pickedFile) into the show
    // folder as the slide's first free attachment. Returns its number, or 0
    // when all four are taken or the copy failed. The caller stops its
    // sound and hides its Add and Del buttons first.
    int AttachAudio(const QString &showDir, const QString &slideName, const QString &sourceFolder,
                    const QString &pickedFile);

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
