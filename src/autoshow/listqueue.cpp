/*
 * Reads a list file into a queue of strings and hands them out from the head, rereading the file
 * each time the queue runs dry.
 */
#include "autoshow/listqueue.h"

#include "show/showlist.h"

ListQueue::ListQueue(const QString &path, EmptyLines emptyLines)
    : m_path(path)
    , m_emptyLines(emptyLines)
{
}

void ListQueue::load()
{
    m_entries = ReadShowList(m_path);
    // Removes every empty line, not only the first.
    if (m_emptyLines == EmptyLines::Skipped)
        m_entries.removeAll(QString());
}

QString ListQueue::takeHead()
{
    if (m_entries.isEmpty())
        load();
    return m_entries.isEmpty() ? QString() : m_entries.takeFirst();
}
