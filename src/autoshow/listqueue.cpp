#include "autoshow/listqueue.h"

#include "show/showlist.h"

ListQueue::ListQueue(const QString &path)
    : m_path(path)
{
}

void ListQueue::load()
{
    m_entries = ReadShowList(m_path);
}

QString ListQueue::takeHead()
{
    if (m_entries.isEmpty())
        load();
    return m_entries.isEmpty() ? QString() : m_entries.takeFirst();
}
