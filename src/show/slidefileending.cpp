/*
 * Builds, tests and splits the names of files that sit beside a slide and carry a fixed ending.
 * The ending is kept as given and is compared without regard to case.
 */
#include "show/slidefileending.h"

SlideFileEnding::SlideFileEnding(QString ending)
    : m_ending(std::move(ending))
{
}

QString SlideFileEnding::fileName(const QString &slideName) const
{
    return slideName + m_ending;
}

bool SlideFileEnding::matches(const QString &fileName) const
{
    // The name must be longer than the ending, so ".ink" alone names no slide and is not a match.
    return fileName.size() > m_ending.size() && fileName.endsWith(m_ending, Qt::CaseInsensitive);
}

QString SlideFileEnding::slideOf(const QString &fileName) const
{
    return matches(fileName) ? fileName.chopped(m_ending.size()) : QString();
}
