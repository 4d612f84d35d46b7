#pragma once

#include "show/inkstroke.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The blank pages a lecturer puts between the slides to work an example
// on. Each is a white picture in a scratch folder for as long as the
// lecture lasts, under a picture name no file of the show folder has; when
// the lecturer keeps them they become picture slides of the show, each
// with its drawing beside it.
class BlankPages
{
public:
    struct Page
    {
        QString name;
        QString path;
    };
    struct Kept
    {
        bool saved = false;
        // A sentence for the lecturer when the pages could not be kept.
        QString error;
    };

    // The pages' size: the slides' designed proportion, large enough to
    // print and project sharply.
    static QSize pictureSize();

    // A new page for the show folder whose slides are named; none when its
    // picture could not be written.
    std::optional<Page> make(const QString &showDir, const QStringList &names);
    bool isEmpty() const { return m_paths.isEmpty(); }
    int count() const { return int(m_paths.size()); }
    bool isPage(const QString &name) const { return m_paths.contains(name); }
    // The picture of the page so named; empty for a slide of the show.
    QString pathOf(const QString &name) const { return m_paths.value(name); }

    // Puts the pages into the show: their pictures and drawings beside the
    // slides, then the show list through its safe save (the old list kept
    // as "show.bak"). lectureNames is the lecture's list, pages included;
    // when the show list changed on disk since, the pages go at its end.
    // Nothing else in the folder changes; when something fails, the files
    // written for the pages go again and the list stays as it was.
    Kept keep(const QString &showDir, const QString &showFile, const QStringList &lectureNames,
              const QHash<QString, QList<InkStroke>> &drawings) const;

private:
    QString freeName(const QString &showDir, const QStringList &names) const;

    // Made with the first page.
    std::unique_ptr<QTemporaryDir> m_folder;
    QHash<QString, QString> m_paths;
};
