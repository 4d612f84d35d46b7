#include "presentation/paintexport.h"

#include "controls/pictureloader.h"
#include "platform/dialogservice.h"
#include "platform/processlauncher.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>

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
    startPaintProgram(slidePath, dialogParent);
    return true;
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
