#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct zip;

// A deck's zip archive, read only by entry name and within bounds: nothing
// in it reaches the disk, an entry larger than MaxEntryBytes is refused,
// and reading stops once MaxTotalBytes have been unpacked, so that a small
// archive that unpacks to gigabytes is refused rather than filling memory.
class DeckArchive
{
public:
    static constexpr qint64 MaxEntryBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxTotalBytes = 256 * 1024 * 1024;
    static constexpr qint64 MaxEntries = 20000;

    explicit DeckArchive(const QString &path);
    ~DeckArchive();
    DeckArchive(const DeckArchive &) = delete;
    DeckArchive &operator=(const DeckArchive &) = delete;

    // False when the file is not a zip archive it can read, or holds too many entries.
    bool isOpen() const;
    bool contains(const QString &name) const;
    // The entry's bytes; no value when it is missing, locked, damaged or
    // over the bounds (then refused() is true).
    std::optional<QByteArray> read(const QString &name);
    // True once an entry was refused for its size.
    bool refused() const;

private:
    std::optional<QByteArray> readIndex(qint64 index, qint64 declaredSize);

    zip *m_archive = nullptr;
    qint64 m_unpacked = 0;
    bool m_refused = false;
};
