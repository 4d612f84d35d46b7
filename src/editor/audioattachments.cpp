/*
 * Keeps a slide's sound attachments in step with the show folder and tells the lecturer how each
 * step went. freeNumber and DeleteAttachments check the slide name first and then look for the
 * file name each number makes. tellAttached reports a copy made elsewhere, whose number comes from
 * freeNumber before the copy. Every message goes through tell() to the DialogService as a box
 * titled MessageTitle.
 */
#include "editor/audioattachments.h"

#include "platform/caseblindlookup.h"
#include "platform/dialogservice.h"
#include "show/showlist.h"
#include "state/filesystemfunctions.h"

#include <QDir>
#include <QFile>

namespace {

const QString MessageTitle = QStringLiteral("Voskhorn");

} // namespace

AudioAttachments::AudioAttachments(DialogService &dialogs, QWidget *dialogParent)
    : m_dialogs(dialogs)
    , m_dialogParent(dialogParent)
{
}

QString AudioAttachments::colourMessage(int number)
{
    static const char *const colours[MaxAttachments] = {"white", "blue", "red", "yellow"};
    // number must be 1 to 4: 1 gives "Audio 1 (white)" and 3 gives "Audio 3 (red)".
    return QStringLiteral("Audio %1 (%2)").arg(number).arg(QLatin1String(colours[number - 1]));
}

int AudioAttachments::freeNumber(const QString &showDir, const QString &slideName)
{
    // refusesFolderPart has already told the lecturer, so 0 comes back without a second message.
    if (refusesFolderPart(slideName))
        return 0;
    for (int number = 1; number <= MaxAttachments; ++number) {
        if (FileExists(showDir, AttachmentName(slideName, number)) != -1)
            return number;
    }
    // The limit in this text is MaxAttachments written out as a number.
    tell(QStringLiteral("You can attach no more than 4 audio files per slide!"), false);
    return 0;
}

void AudioAttachments::tellAttached(int number, const QString &source, const QString &target,
                                    const FileCopy::Result &copied)
{
    // A copy that went through is reported without a warning icon. A failed one names the picked
    // file, the attachment name and the copy's error.
    if (copied.ok())
        tell(colourMessage(number), false);
    else
        tell(QStringLiteral("The sound \"%1\" could not be attached as %2: %3").arg(source, target, copied.error),
             true);
}

bool AudioAttachments::DeleteAttachments(const QString &showDir, const QString &slideName)
{
    if (refusesFolderPart(slideName))
        return false;
    QStringList kept;
    for (int number = 1; number <= MaxAttachments; ++number) {
        const QString name = AttachmentName(slideName, number);
        // Every spelling of the name is the same attachment to the lecturer.
        for (QString found = CaseBlindLookup::find(showDir, name); !found.isEmpty();
             found = CaseBlindLookup::find(showDir, name)) {
            QFile file(showDir + found);
            // A file that could not be removed would be found again at once, so the break keeps
            // the loop from running forever. The other numbers are still tried.
            if (!file.remove()) {
                kept << QStringLiteral("%1 (%2)").arg(file.fileName(), file.errorString());
                break;
            }
        }
    }
    if (!kept.isEmpty()) {
        tell(QStringLiteral("These attached sounds could not be deleted:\n%1").arg(kept.join(QLatin1Char('\n'))),
             true);
        return false;
    }
    // This is also reached when the slide had no attachments at all.
    tell(QStringLiteral("Any Attached Audio Deleted on this Slide"), false);
    return true;
}

// The slide name box may hold a path (after a strip click on an entry that
// is one): its attachments would be files of another folder, which the
// editor never reads or writes.
bool AudioAttachments::refusesFolderPart(const QString &slideName)
{
    // Both the native separator and a forward slash count, so either form of path is refused.
    if (!slideName.contains(QDir::separator()) && !slideName.contains(QLatin1Char('/')))
        return false;
    tell(QStringLiteral("\"%1\" is not a slide of the show folder, so its attached sounds were left alone.")
             .arg(slideName),
         true);
    return true;
}

void AudioAttachments::tell(const QString &text, bool failure)
{
    // Failures carry the warning icon and other messages carry none.
    m_dialogs.message(m_dialogParent, text, MessageTitle,
                      failure ? DialogService::Icon::Warning : DialogService::Icon::None);
}
