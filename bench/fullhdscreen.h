#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// One screen of 1920 x 1080 for the offscreen platform, described in a file
// in the folder, unless the caller chose a platform. Call before the
// application is made.
class FullHdScreen
{
public:
    static void use(const QTemporaryDir &folder)
    {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            return;
        const QString config = folder.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "fullhd", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
};
