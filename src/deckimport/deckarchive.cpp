/*
 * Wraps a libzip archive opened read only and hands out its entries by name, within size bounds.
 * The constructor opens the file and gives up on an archive with too many entries; find() looks up
 * an entry with its declared and packed sizes, which read() and copy() check against the bounds
 * before anything is unpacked. read() unpacks a whole entry into memory through readIndex() and
 * adds to the running total in m_unpacked, while copy() streams an entry to a QSaveFile and adds
 * to m_mediaCopied. A refusal for size sets m_refused, which callers read through refused() once
 * they are done.
 */
#include "deckimport/deckarchive.h"

#include <QFile>
#include <QSaveFile>

#include <zip.h>

DeckArchive::DeckArchive(const QString &path)
{
    int error = 0;
    // A missing file or one that is not a zip leaves m_archive null, so isOpen() is false and
    // every lookup gives nothing; libzip fills error, but it is not looked at.
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    // Entries are counted before any is read: an archive past MaxEntries is closed again and
    // counts as refused, not merely unreadable.
    if (m_archive && zip_get_num_entries(m_archive, 0) > MaxEntries) {
        zip_discard(m_archive);
        m_archive = nullptr;
        m_refused = true;
    }
}

DeckArchive::~DeckArchive()
{
    if (m_archive)
        zip_discard(m_archive);
}

bool DeckArchive::isOpen() const
{
    return m_archive != nullptr;
}

bool DeckArchive::contains(const QString &name) const
{
    return m_archive && zip_name_locate(m_archive, name.toUtf8().constData(), 0) >= 0;
}

std::optional<DeckArchive::Entry> DeckArchive::find(const QString &name) const
{
    if (!m_archive)
        return std::nullopt;
    const zip_int64_t index = zip_name_locate(m_archive, name.toUtf8().constData(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Both sizes must be known, because read() and copy() bound the unpacked size and mediaFits()
    // compares it with the packed one.
    const auto needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
    if (index < 0 || zip_stat_index(m_archive, index, 0, &stat) != 0 || (stat.valid & needed) != needed)
        return std::nullopt;
    return Entry{index, static_cast<qint64>(stat.size), static_cast<qint64>(stat.comp_size)};
}

std::optional<QByteArray> DeckArchive::read(const QString &name)
{
    const auto entry = find(name);
    if (!entry)
        return std::nullopt;
    // Both bounds hold before anything is unpacked: with MaxTotalBytes at 256 MiB, after four 64
    // MiB entries a fifth entry of any size above zero is refused.
    if (entry->size > MaxEntryBytes || m_unpacked + entry->size > MaxTotalBytes) {
        m_refused = true;
        return std::nullopt;
    }
    return readIndex(entry->index, entry->size);
}

bool DeckArchive::mediaFits(const Entry &entry)
{
    // A media entry above MaxEntryBytes must also have packed to at least a hundredth of itself: a
    // 100 MiB movie packed to 500 KiB would be refused, while one packed to 90 MiB passes.
    const bool fits = entry.size <= MaxMediaBytes && m_mediaCopied + entry.size <= MaxMediaTotalBytes
                      && (entry.size <= MaxEntryBytes || entry.size <= entry.packedSize * MaxMediaPacking);
    // A later entry that fits never clears an earlier refusal.
    m_refused = m_refused || !fits;
    return fits;
}

// Read in pieces, so that a movie never sits whole in memory; as with
// read(), one byte past the declared size is asked for.
bool DeckArchive::copy(const QString &name, const QString &targetPath)
{
    const auto entry = find(name);
    if (!entry || !mediaFits(*entry))
        return false;
    zip_file_t *file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(entry->index), 0);
    QSaveFile target(targetPath);
    if (!file || !target.open(QIODevice::WriteOnly)) {
        if (file)
            zip_fclose(file);
        return false;
    }
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    qint64 got = 0;
    zip_int64_t n = 0;
    // The loop goes on while no more than the declared size has arrived, so an entry that unpacks
    // past it stops within one piece of the limit; a failed write ends it early.
    while (got <= entry->size && (n = zip_fread(file, piece.data(), static_cast<zip_uint64_t>(piece.size()))) > 0) {
        got += n;
        if (target.write(piece.constData(), n) != n)
            break;
    }
    zip_fclose(file);
    // A short read, a read error or an overlong entry gives false, and only the overlong case
    // counts as refused; the QSaveFile is then destroyed without a commit, so targetPath is left
    // as it was.
    if (got != entry->size || n < 0) {
        m_refused = m_refused || got > entry->size;
        return false;
    }
    // Later copies from the same archive are measured against what is left of MaxMediaTotalBytes.
    m_mediaCopied += got;
    return target.commit();
}

// The declared size is the archive's own word; reading stops one byte past
// it, so an entry that unpacks to more than it claims is caught too.
std::optional<QByteArray> DeckArchive::readIndex(qint64 index, qint64 declaredSize)
{
    zip_file_t *file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return std::nullopt;
    // Example: a declared size of 10 makes an 11-byte buffer. An entry that yields 11 bytes fills
    // it and is refused; one that yields 9 ends at n == 0 and is treated as damaged. A declared
    // size of 0 reads into one byte and gives an empty array.
    QByteArray bytes(declaredSize + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(file, bytes.data() + got, static_cast<zip_uint64_t>(bytes.size() - got));
        if (n < 0) {
            zip_fclose(file);
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += n;
    }
    zip_fclose(file);
    if (got != declaredSize) {
        m_refused = got > declaredSize;
        return std::nullopt;
    }
    // Only a fully read entry counts towards MaxTotalBytes, and the spare byte is cut off before
    // the bytes are returned.
    m_unpacked += got;
    bytes.truncate(got);
    return bytes;
}

bool DeckArchive::refused() const
{
    return m_refused;
}
