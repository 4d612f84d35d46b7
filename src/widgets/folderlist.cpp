/*
 * Lists one folder's sub-folders and moves into whichever entry is activated. Each item stores its
 * target folder under FolderRole. Activating an item calls setPath, which normalises the path,
 * refills the list and emits pathChanged, but only when the folder actually changes. The list
 * starts at CurrentFolder::path().
 */
#include "widgets/folderlist.h"

#include "platform/currentfolder.h"

#include <QDir>

namespace {
constexpr int FolderRole = Qt::UserRole;
} // namespace

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, &FolderList::openEntry);
    setPath(CurrentFolder::path());
}

QString FolderList::path() const
{
    return m_path;
}

void FolderList::setPath(const QString &folder)
{
    // A relative name is resolved against the current directory and then tidied up. The trailing
    // separator gives every form of the same folder one spelling, so repeated entries compare
    // equal.
    QString cleaned = QDir::cleanPath(QDir(folder).absolutePath());
    if (!cleaned.endsWith(QDir::separator()))
        cleaned += QDir::separator();
    if (cleaned == m_path)
        return;
    m_path = cleaned;
    refill();
    emit pathChanged(m_path);
}

void FolderList::openEntry(QListWidgetItem *item)
{
    setPath(item->data(FolderRole).toString());
}

void FolderList::refill()
{
    clear();
    QDir dir(m_path);
    // The first item is the open folder itself. Activating it passes setPath the same path, which
    // returns early.
    auto *open = new QListWidgetItem(QStringLiteral("📂 ") + QDir::toNativeSeparators(m_path), this);
    open->setData(FolderRole, m_path);
    // cdUp fails at a root folder, so no ".." entry is offered there.
    if (dir.cdUp()) {
        auto *up = new QListWidgetItem(QStringLiteral("  .."), this);
        up->setData(FolderRole, dir.absolutePath());
    }
    const QFileInfoList folders =
        QDir(m_path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &folder : folders) {
        auto *entry = new QListWidgetItem(QStringLiteral("    ") + folder.fileName(), this);
        entry->setData(FolderRole, folder.absoluteFilePath());
    }
}
