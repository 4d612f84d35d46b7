/*
 * Derives a slide's notes file name through one shared ending, and reads or writes that file in
 * the show folder after finding it case-blind. Reading drops a UTF-8 byte order mark, decodes with
 * DecodeListLine and folds CR LF and lone CR into LF. Writing goes through QSaveFile, so the old
 * file is replaced only when commit succeeds.
 */
#include "show/speakernotes.h"

#include "platform/caseblindlookup.h"
#include "show/listtext.h"
#include "show/slidefileending.h"

#include <QFile>
#include <QSaveFile>

namespace {

const SlideFileEnding NotesEnding(QStringLiteral(".notes"));

} // namespace

QString SpeakerNotes::fileName(const QString &slideName)
{
    return NotesEnding.fileName(slideName);
}

bool SpeakerNotes::isNotesName(const QString &fileName)
{
    return NotesEnding.matches(fileName);
}

QString SpeakerNotes::slideOf(const QString &notesFileName)
{
    return NotesEnding.slideOf(notesFileName);
}

QString SpeakerNotes::decode(QByteArrayView bytes)
{
    static const QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    QString text = DecodeListLine(bytes);
    // CR LF is folded first so it becomes one LF, not two once the lone CRs are replaced.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString SpeakerNotes::read(const QString &showDir, const QString &slideName)
{
    if (slideName.trimmed().isEmpty())
        return {};
    const QString found = CaseBlindLookup::find(showDir, fileName(slideName));
    if (found.isEmpty())
        return {};
    QFile file(showDir + found);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll());
}

bool SpeakerNotes::write(const QString &showDir, const QString &slideName, const QString &text)
{
    const QString found = CaseBlindLookup::find(showDir, fileName(slideName));
    if (found.isEmpty() && text.isEmpty())
        return true;
    // A file that was found keeps its own spelling, so no second file differing only in case
    // appears.
    QSaveFile file(showDir + (found.isEmpty() ? fileName(slideName) : found));
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}
