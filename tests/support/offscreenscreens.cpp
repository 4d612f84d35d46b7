#include "support/offscreenscreens.h"

#include <QFile>
#include <QTemporaryDir>

bool OffscreenScreens::use(const QTemporaryDir &folder, const char *screensJson)
{
    const QString config = folder.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screensJson) < 0)
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}
