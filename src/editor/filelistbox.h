#pragma once

#include <QListWidget>

// The editor's file list "File1": the ordinary files of one folder whose
// names match the pattern list, compared without regard to case. The
// selection moves with the mouse, the arrow keys or typing a name.
class FileListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);

    // The folder listed, with a trailing separator.
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString &pattern);
    // The name of the selected file; empty when none is.
    QString selectedName() const;

signals:
    // The arrow keys or typing moved the selection to another file.
    void movedByKeys();
    // The list was filled anew: nothing in it is selected.
    void refilled();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refill();

    QString m_folder;
    QString m_pattern;
};
