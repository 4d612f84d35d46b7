#pragma once

#include <QList>
#include <QStringList>

class QRandomGenerator;

// The staff photographs shown in random order, each once before any
// repeats; when all have been shown a new cycle starts.
class StaffPhotoCycle
{
public:
    // The "*.jpg" files of the folder, in the order of its listing.
    void fill(const QString &folder);
    void setNames(const QStringList &names);
    const QStringList &names() const { return m_names; }

    // Index of the next photo, or -1 when there are none.
    int draw(QRandomGenerator &random);
    // The indices shown in the current cycle, in the order shown.
    const QList<int> &shown() const { return m_shown; }

private:
    QStringList m_names;
    QList<int> m_shown;
};
