#pragma once

#include <QListWidget>

// A folder list: the open folder's sub-folders, with an entry to go up.
// Double-clicking an entry opens it; the open folder is path().
class FolderList : public QListWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget *parent = nullptr);

    // The open folder, with a trailing separator.
    QString path() const;
    void setPath(const QString &folder);

signals:
    void pathChanged(const QString &folder);

private:
    void openEntry(QListWidgetItem *item);
    void refill();

    QString m_path;
};
