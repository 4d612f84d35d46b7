#include "deckimport/deckarchive.h"

#include <QFile>

#include <zip.h>

DeckArchive::DeckArchive(const QString &path)
{
    int error = 0;
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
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

std::optional<QByteArray> DeckArchive::read(const QString &name)
{
    if (!m_archive)
        return std::nullopt;
    const zip_int64_t index = zip_name_locate(m_archive, name.toUtf8().constData(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(m_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    const auto size = static_cast<qint64>(stat.size);
    if (size > MaxEntryBytes || m_unpacked + size > MaxTotalBytes) {
        m_refused = true;
        return std::nullopt;
    }
    return readIndex(index, size);
}

// The declared size is the archive's own word; reading stops one byte past
// it, so an entry that unpacks to more than it claims is caught too.
std::optional<QByteArray> DeckArchive::readIndex(qint64 index, qint64 declaredSize)
{
    zip_file_t *file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return std::nullopt;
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
    m_unpacked += got;
    bytes.truncate(got);
    return bytes;
}

bool DeckArchive::refused() const
{
    return m_refused;
}
