#pragma once

#include <QComboBox>

// The mounted volumes to choose a new show's place from. Choosing one
// reports the folder to open on it: the working folder when it lies on that
// volume, otherwise the volume's root.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);

signals:
    void folderChosen(const QString &folder);

private:
    void chooseVolume(int index);
};
