/*
 * Lists the mounted volumes in a combo box, preselecting the one holding the working folder, and
 * turns a user's choice into a folder to open.
 */
#include "widgets/drivelist.h"

#include "platform/currentfolder.h"

#include <QStorageInfo>

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
{
    const QString working = CurrentFolder::path();
    const QString workingRoot = QStorageInfo(working).rootPath();
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        // Volumes that are not valid or not ready are left out.
        if (!volume.isValid() || !volume.isReady())
            continue;
        // A volume with a name shows as its root followed by the name in brackets.
        const QString label = volume.name().isEmpty()
                                  ? volume.rootPath()
                                  : QStringLiteral("%1 [%2]").arg(volume.rootPath(), volume.name());
        addItem(label, volume.rootPath());
        if (volume.rootPath() == workingRoot)
            setCurrentIndex(count() - 1);
    }
    // activated fires only on a user's choice, not on the setCurrentIndex above.
    connect(this, &QComboBox::activated, this, &DriveList::chooseVolume);
}

void DriveList::chooseVolume(int index)
{
    const QString root = itemData(index).toString();
    const QString working = CurrentFolder::path();
    // The working folder is kept when it lies on the chosen volume; otherwise the volume's root is
    // reported.
    emit folderChosen(QStorageInfo(working).rootPath() == root ? working : root);
}
