/*
 * Checks ReadShowList on arbitrary bytes. It must report success, return no more lines than line
 * breaks plus one, strip every line end, and agree with IsAutoShowList about the marker line.
 */
#include "fuzzentries.h"
#include "fuzzinput.h"

#include "show/showlist.h"

#include <QByteArray>

int FuzzShowList(const std::uint8_t *data, std::size_t size)
{
    const QString path = FuzzInput::write(QStringLiteral("show.lst"), data, size);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    bool ok = false;
    const QStringList lines = ReadShowList(path, &ok);
    FuzzInput::check(ok, "a readable list reads as read");
    // A CR LF pair counts twice here, so the bound is loose: "a\r\nb" allows 3 lines, while 2 come
    // back.
    FuzzInput::check(lines.size() <= bytes.count('\r') + bytes.count('\n') + 1,
                     "a line ends only at a carriage return or a line feed");
    for (const QString &line : lines)
        FuzzInput::check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                         "no line keeps its line end");

    // The marker test and the list reader agree on what the first line is.
    if (IsAutoShowList(path))
        FuzzInput::check(lines.value(0) == QLatin1String("AutoShow"), "a marked list starts with the marker line");
    return 0;
}
