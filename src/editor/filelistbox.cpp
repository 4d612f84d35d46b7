/*
 * A list widget that refills itself whenever its folder or pattern is set, taking its names from
 * FolderListing. It tells key moves apart from mouse clicks by comparing the current item before
 * and after the base key handling.
 */
#include "editor/filelistbox.h"

#include "platform/folderlisting.h"

#include <QDir>
#include <QKeyEvent>

FileListBox::FileListBox(QWidget *parent)
    : QListWidget(parent)
{
}

void FileListBox::setFolder(const QString &folder)
{
    m_folder = folder;
    // The separator is added only once, so names can be joined straight onto the folder.
    if (!m_folder.isEmpty() && !m_folder.endsWith(QDir::separator()))
        m_folder += QDir::separator();
    refill();
}

void FileListBox::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refill();
}

QString FileListBox::selectedName() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

void FileListBox::refill()
{
    clear();
    if (!m_folder.isEmpty())
        addItems(FolderListing::matching(m_folder, m_pattern));
    emit refilled();
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    const QListWidgetItem *before = currentItem();
    QListWidget::keyPressEvent(event);
    if (currentItem() && currentItem() != before)
        emit movedByKeys();
}
