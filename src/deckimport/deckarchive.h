#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct zip;

// A deck's zip archive, read only by entry name and within bounds: no name
// from the archive reaches the disk, an entry larger than MaxEntryBytes is
// refused, and reading stops once MaxTotalBytes have been unpacked, so that
// a small archive that unpacks to gigabytes is refused rather than filling
// memory. Movies and sounds are copied to files the caller names, each at
// most MaxMediaBytes and all together MaxMediaTotalBytes; one larger than
// MaxEntryBytes that unpacks to more than MaxMediaPacking times its packed
// size is refused too, as movies and sounds hardly pack at all.
class DeckArchive
{
public:
    static constexpr qint64 MaxEntryBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxTotalBytes = 256 * 1024 * 1024;
    static constexpr qint64 MaxEntries = 20000;
    static constexpr qint64 MaxMediaBytes = qint64(2) * 1024 * 1024 * 1024;
    static constexpr qint64 MaxMediaTotalBytes = qint64(4) * 1024 * 1024 * 1024;
    static constexpr qint64 MaxMediaPacking = 100;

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
    // Copies the entry to the file at targetPath, written whole or not at
    // all. False when it is missing, damaged or over the bounds (then
    // refused() is true), or the file cannot be written.
    bool copy(const QString &name, const QString &targetPath);
    // True once an entry was refused for its size.
    bool refused() const;

private:
    struct Entry
    {
        qint64 index = -1;
        qint64 size = 0;
        qint64 packedSize = 0;
    };

    std::optional<Entry> find(const QString &name) const;
    std::optional<QByteArray> readIndex(qint64 index, qint64 declaredSize);
    bool mediaFits(const Entry &entry);

    zip *m_archive = nullptr;
    qint64 m_unpacked = 0;
    qint64 m_mediaCopied = 0;
    bool m_refused = false;
};
