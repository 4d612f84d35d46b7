#include "pdfimport/stagingfolder.h"

#include <QDir>
#include <QRandomGenerator>

namespace {

constexpr int Attempts = 100;

} // namespace

StagingFolder::StagingFolder(const QString &parent, const QString &base)
{
    QDir folder(parent);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const QString name = QStringLiteral(".%1.import-%2")
                                 .arg(base)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // mkdir fails on a name that exists, so another's folder is never taken.
        if (folder.mkdir(name)) {
            m_path = folder.filePath(name);
            return;
        }
        if (!folder.exists())
            return;
    }
}

StagingFolder::~StagingFolder()
{
    if (isValid() && !m_moved)
        QDir(m_path).removeRecursively();
}

bool StagingFolder::isValid() const
{
    return !m_path.isEmpty();
}

QString StagingFolder::path() const
{
    return m_path;
}

// QDir::rename does not replace an existing entry, not even an empty folder.
bool StagingFolder::moveTo(const QString &target)
{
    m_moved = isValid() && QDir().rename(m_path, target);
    return m_moved;
}
