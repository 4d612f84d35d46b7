#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Comma-separated text as spreadsheets exchange it: UTF-8, rows ended by
// CR LF, a field in double quotes when it holds a comma, a quote or a line
// break, and a quote inside doubled.
class CsvText
{
public:
    static QByteArray row(const QStringList &fields);
    // Every row of the text; a last row cut short (no closing quote, no
    // line end) is kept as far as it goes.
    static QList<QStringList> rows(const QByteArray &text);

private:
    static QString field(const QString &text);
};
