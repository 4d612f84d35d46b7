/*
 * Builds the standard options from the program's folder and the paint program found; all other
 * fields keep their defaults, so the draws are seeded from the clock.
 */
#include "presentation/presentationoptions.h"

#include "platform/programfolder.h"
#include "presentation/paintprogram.h"

#include <QDir>

PresentationOptions PresentationOptions::standard()
{
    PresentationOptions options;
    options.staffFolder = ProgramFolder::path() + QStringLiteral("Staff1") + QDir::separator();
    options.paintProgram = PaintProgram::find();
    return options;
}
