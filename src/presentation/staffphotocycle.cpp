#include "presentation/staffphotocycle.h"

#include <QDir>
#include <QRandomGenerator>

void StaffPhotoCycle::fill(const QString &folder)
{
    setNames(QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name));
}

void StaffPhotoCycle::setNames(const QStringList &names)
{
    m_names = names;
    m_shown.clear();
}

int StaffPhotoCycle::draw(QRandomGenerator &random)
{
    const int count = int(m_names.size());
    if (count == 0)
        return -1;
    if (m_shown.size() >= count)
        m_shown.clear();
    // Drawing among the photos not yet shown is drawing again until a new
    // one comes, without the wait.
    QList<int> waiting;
    for (int index = 0; index < count; ++index) {
        if (!m_shown.contains(index))
            waiting << index;
    }
    const int chosen = waiting.at(int(random.bounded(quint32(waiting.size()))));
    m_shown << chosen;
    return chosen;
}
