#pragma once

#include <QHashFunctions>
#include <QSize>
#include <QString>

// How a file is read: as its name and content say, or as a Targa picture
// whatever its name (Targa files carry no signature to recognise them by).
enum class DecodeKind { AsNamed, Targa };

// One decode asked of the decode service: the file, the bounds the picture
// is to fit (aspect kept, never enlarged; an empty size decodes at the
// natural size) and how the file is read.
struct DecodeKey
{
    QString path;
    QSize size;
    DecodeKind kind = DecodeKind::AsNamed;

    bool operator==(const DecodeKey &other) const = default;
};

inline size_t qHash(const DecodeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.size.width(), key.size.height(), int(key.kind));
}
