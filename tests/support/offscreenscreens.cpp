/*
 * Gives Qt's offscreen platform the screens a test wants. It does this first through a config file
 * named in QT_QPA_PLATFORM, then through the platform's native interface while the application
 * runs, and can find a screen again by its name. use() must run before the QApplication is built,
 * because the platform reads the variable only when it starts; change() and named() need the
 * running application.
 */
#include "support/offscreenscreens.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <qpa/qplatformnativeinterface.h>

bool OffscreenScreens::use(const QTemporaryDir &folder, const char *screensJson)
{
    const QString config = folder.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(screensJson) < 0)
        return false;
    file.close();
    // The file's path follows "configfile=" after the platform name, so the platform loads those
    // screens when it starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}

bool OffscreenScreens::change(const char *screensJson)
{
    QPlatformNativeInterface *platform = QGuiApplication::platformNativeInterface();
    if (!platform)
        return false;
    // The offscreen platform's own call for it, which Qt's tests use too.
    using SetConfiguration = void (*)(const QJsonObject &, QPlatformNativeInterface *);
    const auto setConfiguration =
        reinterpret_cast<SetConfiguration>(platform->nativeResourceForIntegration("setConfiguration"));
    if (!setConfiguration)
        return false;
    setConfiguration(QJsonDocument::fromJson(screensJson).object(), platform);
    // A change of size reaches the screens as a window system event.
    QCoreApplication::processEvents();
    return true;
}

QScreen *OffscreenScreens::named(const QString &name)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}
