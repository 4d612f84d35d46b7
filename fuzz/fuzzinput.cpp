/*
 * Keeps fuzz inputs as real files in one temporary folder, made on first use and kept until the
 * process exits, and turns failed checks into FuzzFailure exceptions.
 */
#include "fuzzinput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString FuzzInput::folder()
{
    // A function-local static, so it is made once, and its folder is removed when statics are
    // destroyed.
    static const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw FuzzFailure("no private folder for the inputs");
    return scratch.path() + QDir::separator();
}

QString FuzzInput::write(const QString &name, const std::uint8_t *data, std::size_t size)
{
    const QString path = folder() + name;
    QFile file(path);
    const auto length = qint64(size);
    // Truncate keeps a shorter input from keeping the tail of a longer one, and a short write
    // throws.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), length) != length)
        throw FuzzFailure("could not write the input file");
    return path;
}

void FuzzInput::check(bool holds, const char *promise)
{
    if (!holds)
        throw FuzzFailure(promise);
}
