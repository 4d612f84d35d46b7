/*
 * Makes white blank-page pictures in a scratch folder during a lecture and later copies them into
 * the show folder. make picks a name unused by the lecture and the folder, writes the picture and
 * records the name-to-path pair in m_paths. keep splits the lecture list into pages and slides and
 * merges them with the show list on disk. It then copies each page and its ink file and writes the
 * list last, removing the copied files if any step fails.
 */
#include "presentation/blankpages.h"

#include "platform/caseblindlookup.h"
#include "show/inkfile.h"
#include "show/showlist.h"
#include "slidewindows/slidearea.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace {

constexpr int PageWidth = 1600;

bool containsCaseBlind(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

bool copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = source.readAll();
    return target.write(bytes) == bytes.size() && target.commit();
}

} // namespace

QSize BlankPages::pictureSize()
{
    // The height follows the slides' designed twips proportion with integer division; a 4:3
    // design, for instance, would give 1600 x 1200.
    return {PageWidth, PageWidth * SlideArea::DesignedHeightTwips / SlideArea::DesignedWidthTwips};
}

QString BlankPages::freeName(const QString &showDir, const QStringList &names) const
{
    // Counts up from 1 until a name is free in the list and, case-blind, in the folder as both a
    // picture and an ink file; the loop has no upper bound.
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("Blank page %1.png").arg(number);
        if (!containsCaseBlind(names, name) && CaseBlindLookup::find(showDir, name).isEmpty()
            && CaseBlindLookup::find(showDir, InkFile::fileName(name)).isEmpty())
            return name;
    }
}

std::optional<BlankPages::Page> BlankPages::make(const QString &showDir, const QStringList &names)
{
    // The scratch folder is made on the first page and lives as long as this object, so every page
    // made stays on disk until then.
    if (!m_folder)
        m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        return std::nullopt;
    const QString name = freeName(showDir, names);
    const QString path = m_folder->filePath(name);
    QImage picture(pictureSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (!picture.save(path, "PNG"))
        return std::nullopt;
    m_paths.insert(name, path);
    return Page{name, path};
}

BlankPages::Kept BlankPages::keep(const QString &showDir, const QString &showFile, const QStringList &lectureNames,
                                  const QHash<QString, QList<InkStroke>> &drawings) const
{
    QStringList pages;
    QStringList slides;
    for (const QString &name : lectureNames)
        (isPage(name) ? pages : slides) << name;
    bool readable = false;
    const QStringList onDisk = ReadShowList(showFile, &readable);
    if (!readable)
        return {false, QStringLiteral("The show list %1 could not be read.").arg(showFile)};
    // When the list on disk still equals the lecture's slides, the lecture's order is written with
    // its pages in place; otherwise the disk list is kept and the pages are appended to it.
    const QStringList list = onDisk == slides ? lectureNames : onDisk + pages;

    QStringList written;
    const auto undo = [&written](const QString &error) {
        for (const QString &path : std::as_const(written))
            QFile::remove(path);
        return Kept{false, error};
    };
    for (const QString &page : std::as_const(pages)) {
        const QString picturePath = showDir + page;
        if (!copyWhole(pathOf(page), picturePath))
            return undo(QStringLiteral("%1 could not be written.").arg(picturePath));
        written << picturePath;
        const QString inkPath = showDir + InkFile::fileName(page);
        QString error;
        if (!InkFile::write(inkPath, drawings.value(page), &error))
            return undo(error);
        // Only an ink file that now exists goes on the undo list.
        if (QFile::exists(inkPath))
            written << inkPath;
    }
    // The show list is written last, so any earlier failure leaves it untouched while undo removes
    // the copied pages.
    const ShowListSaveResult saved = WriteShowList(showDir, showFile, list);
    if (!saved.saved)
        return undo(saved.error);
    return {true, QString()};
}
