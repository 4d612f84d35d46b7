#pragma once

#include <QString>

// The names of a kind of file kept beside a slide and named after it: the
// slide's file name with the kind's ending (".notes", ".ink"), the ending
// matched case-blind as every name in a show folder is.
class SlideFileEnding
{
public:
    explicit SlideFileEnding(QString ending);

    // The slide's file of this kind.
    QString fileName(const QString &slideName) const;
    // Whether the name is of this kind: the ending after a slide's name.
    bool matches(const QString &fileName) const;
    // The slide the file belongs to; "" when the name is not of this kind.
    QString slideOf(const QString &fileName) const;

private:
    QString m_ending;
};
