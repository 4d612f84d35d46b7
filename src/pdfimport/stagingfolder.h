#pragma once

#include <QString>

// A hidden folder in which a new show is built, beside the place it is
// meant for. It takes its real name in one rename once it is complete;
// until then, and whenever that never happens, it is removed with all it
// holds, so nothing half-made stays behind.
class StagingFolder
{
public:
    // Creates the folder in parent, its name starting with a dot and base.
    StagingFolder(const QString &parent, const QString &base);
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    // False when the folder could not be created.
    bool isValid() const;
    QString path() const;

    // Renames the folder to target, which must not exist; from then on the
    // folder is no longer removed.
    bool moveTo(const QString &target);

private:
    QString m_path;
    bool m_moved = false;
};
