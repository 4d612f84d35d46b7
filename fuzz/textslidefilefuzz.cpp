/*
 * Reads one file both as a text slide and as plain lines. It checks that each of the slide's
 * values ends its matching line, and that only "none", in any case, turns the background off.
 */
#include "fuzzentries.h"
#include "fuzzinput.h"

#include "show/showlist.h"
#include "slidewindows/textslidefile.h"

int FuzzTextSlideFile(const std::uint8_t *data, std::size_t size)
{
    const QString path = FuzzInput::write(QStringLiteral("slide.txt"), data, size);
    const TextSlideFile slide = TextSlideFile::read(path);
    const QStringList lines = ReadShowList(path);
    for (int line = 1; line <= TextSlideFile::LineCount; ++line)
        FuzzInput::check(lines.value(line - 1).endsWith(slide.value(line)), "a value is its line less the label");
    FuzzInput::check(slide.hasBackground() == (slide.background().toLower() != QLatin1String("none")),
                     "only \"none\" means no background");
    return 0;
}
