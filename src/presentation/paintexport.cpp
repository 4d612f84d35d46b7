#include "presentation/paintexport.h"

#include "pictures/pictureloader.h"
#include "platform/dialogservice.h"
#include "platform/processlauncher.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

const QString ProgramTitle = QStringLiteral("Voskhorn");

} // namespace

PaintExport::PaintExport(DialogService &dialogs, ProcessLauncher &launcher, const QString &paintProgram)
    : m_dialogs(dialogs)
    , m_launcher(launcher)
    , m_paintProgram(paintProgram)
{
}

bool PaintExport::copy(const QString &slidePath, QWidget *dialogParent)
{
    const QImage slide = slidePath.isEmpty() ? QImage() : PictureLoader::load(slidePath);
    if (slide.isNull()) {
        const QString why = slidePath.isEmpty()
                                ? QStringLiteral("No picture slide has been shown yet, so there is nothing to copy.")
                                : QStringLiteral("The picture \"%1\" could not be read, so there is nothing to copy.")
                                      .arg(slidePath);
        m_dialogs.message(dialogParent, why, ProgramTitle, DialogService::Icon::Information);
        return false;
    }
    QApplication::clipboard()->setImage(slide);
    m_dialogs.message(dialogParent, QStringLiteral("Hit Ctrl V to Paste Slide into Mspaint"), ProgramTitle,
                      DialogService::Icon::None);
    startPaintProgram(temporaryCopy(slidePath), dialogParent);
    return true;
}

// The paint program gets a copy of the slide in a folder of its own, so
// that an annotation saved there never overwrites the lecture's slide. The
// folder is left to the system's clearing of temporary files: the paint
// program may keep the copy open, and the lecturer may save into it, long
// after the presentation ends. Without a copy the program starts empty and
// the picture is pasted from the clipboard.
QString PaintExport::temporaryCopy(const QString &picturePath)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/Voskhorn-paint-XXXXXX"));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    const QString copy = folder.filePath(QFileInfo(picturePath).fileName());
    return QFile::copy(picturePath, copy) ? copy : QString();
}

// The picture goes to the paint program as an absolute path, so a slide
// named like "-x.png" is never taken for one of the program's options.
void PaintExport::startPaintProgram(const QString &picturePath, QWidget *dialogParent)
{
    const QStringList arguments =
        picturePath.isEmpty() ? QStringList() : QStringList{QFileInfo(picturePath).absoluteFilePath()};
    if (m_paintProgram.isEmpty()) {
        m_dialogs.message(dialogParent,
                          QStringLiteral("No paint program was found. Install kolourpaint, pinta, mtpaint or "
                                         "gimp to paint on the slide."),
                          ProgramTitle, DialogService::Icon::Warning);
    } else if (!m_launcher.startDetached(m_paintProgram, arguments)) {
        m_dialogs.message(dialogParent,
                          QStringLiteral("The paint program \"%1\" could not be started.").arg(m_paintProgram),
                          ProgramTitle, DialogService::Icon::Warning);
    }
}
