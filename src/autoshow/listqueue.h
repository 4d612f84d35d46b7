#pragma once

#include <QString>
#include <QStringList>

// One of the automatic show's list files read into a queue of entries,
// each a file name relative to the show folder. When the queue has run out
// it is read from its file again, so the show goes round for as long as it
// runs and picks up edits to the file on its next pass.
class ListQueue
{
public:
    // Whether an empty line of the file is an entry of its own.
    enum class EmptyLines { Kept, Skipped };

    explicit ListQueue(const QString &path, EmptyLines emptyLines = EmptyLines::Kept);

    // Reads the file to its end, every line an entry (empty lines too,
    // unless they are skipped). A missing or unreadable file gives no
    // entries.
    void load();
    // Takes the entry at the head, reading the file again first when the
    // queue is empty; "" when the file has no lines either.
    QString takeHead();

    const QStringList &entries() const { return m_entries; }

private:
    QString m_path;
    EmptyLines m_emptyLines;
    QStringList m_entries;
};
