#include "slidewindows/textslidefile.h"

#include "show/showlist.h"

TextSlideFile TextSlideFile::read(const QString &path)
{
    // Same line rules as the show list: 8-bit text ended by CR LF.
    return fromLines(ReadShowList(path));
}

TextSlideFile TextSlideFile::fromLines(const QStringList &lines)
{
    TextSlideFile file;
    for (int line = 1; line <= LineCount; ++line) {
        const QString text = lines.value(line - 1);
        const int label = line == 1 ? BackgroundLabelLength : LabelLength;
        // A line shorter than its label is the value whole.
        file.m_values << (text.size() < label ? text : text.mid(label));
    }
    return file;
}

bool TextSlideFile::hasBackground() const
{
    return background().toLower() != QLatin1String("none");
}
