/*
 * Writes and reads comma-separated text: row quotes a field only when it must and joins the fields
 * with commas, and rows walks the decoded text one character at a time, splitting on commas and
 * line ends found outside quotes.
 */
#include "records/csvtext.h"

#include <algorithm>

QString CsvText::field(const QString &text)
{
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    const bool quoted = std::any_of(text.begin(), text.end(), [](QChar c) { return needsQuotes.contains(c); });
    if (!quoted)
        return text;
    // Example: the field a,"b is written as "a,""b" with each quote doubled and the whole in
    // quotes.
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QByteArray CsvText::row(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &text : fields)
        written << field(text);
    return written.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QList<QStringList> CsvText::rows(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> result;
    QStringList current;
    QString value;
    bool inQuotes = false;
    bool rowStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        rowStarted = true;
        if (inQuotes) {
            if (c != QLatin1Char('"'))
                value += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                value += text.at(++i);
            else
                inQuotes = false;
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            current << value;
            value.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A CR followed by LF ends one row, not two; a lone CR or a lone LF ends a row too.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            current << value;
            result << current;
            current.clear();
            value.clear();
            rowStarted = false;
        } else {
            value += c;
        }
    }
    // rowStarted is false only right after a line end or for empty text, so a closing line break
    // adds no empty last row and empty text gives no rows.
    if (rowStarted) {
        current << value;
        result << current;
    }
    return result;
}
