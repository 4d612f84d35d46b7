#pragma once

#include "editor/moosenames.h"
#include "support/namedcontrol.h"

#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

// Drives the show editor the way a lecturer's mouse does.
namespace EditorDriver {

// Clicks the entry of the editor's file list with exactly that name; false
// when the list does not hold it once.
inline bool pick(const QWidget &editor, const QString &name)
{
    auto *files = namedControl<QListWidget>(editor, MooseNames::Files);
    const QList<QListWidgetItem *> found = files->findItems(name, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    files->setCurrentItem(found.first());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.first()).center());
    return true;
}

// Drags the files onto the editor and drops them there; true when the
// editor took the drag.
inline bool drop(QWidget &editor, const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(50, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &enter);
    QDropEvent dropped(QPointF(50, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&editor, &dropped);
    return enter.isAccepted();
}

} // namespace EditorDriver
