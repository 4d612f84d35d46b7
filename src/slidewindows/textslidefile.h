#pragma once

#include <QString>
#include <QStringList>

// A text slide file: eleven lines, each beginning with a fixed-length label
// that is dropped. Line 1 (label of 19 characters) names the background
// picture or holds "none"; line 2 (label of 7) is the caption; lines 3 to 11
// (labels of 7) are read and kept but not shown.
class TextSlideFile
{
public:
    static constexpr int LineCount = 11;
    static constexpr int BackgroundLabelLength = 19;
    static constexpr int LabelLength = 7;

    // A missing or unreadable file reads as eleven empty values.
    static TextSlideFile read(const QString &path);
    static TextSlideFile fromLines(const QStringList &lines);

    // The value of line n, 1 to 11.
    QString value(int line) const { return m_values.value(line - 1); }
    QString background() const { return value(1); }
    QString caption() const { return value(2); }
    // True unless line 1 says "none" in any case. An empty line 1 is not
    // "none": it names an empty picture.
    bool hasBackground() const;

private:
    QStringList m_values;
};
