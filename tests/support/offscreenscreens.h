#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class QScreen;

// Qt's offscreen platform takes the screens it reports from a file named
// with the platform, before the application starts.
class OffscreenScreens
{
public:
    // Writes the screens (JSON with a "screens" list of name, x, y, width,
    // height and logicalDpi) into the folder and points the platform at
    // them; false when the file cannot be written.
    static bool use(const QTemporaryDir &folder, const char *screensJson);
    // While the application runs: the screens connected from now on, in the
    // same JSON. A screen is known by its name: one missing from the list
    // is disconnected, a new one connected, one of another size resized,
    // as a cable or a change of resolution would. False when the platform
    // cannot change its screens.
    static bool change(const char *screensJson);
    // The screen of that name; none while it is not connected.
    static QScreen *named(const QString &name);

    // A test suite's main: the screens are given to the platform before the
    // application starts, then the suite runs.
    template<typename Suite>
    static int runSuite(int argc, char *argv[], const char *screensJson)
    {
        QTemporaryDir folder;
        if (!use(folder, screensJson))
            return 1;
        QApplication app(argc, argv);
        Suite suite;
        return QTest::qExec(&suite, argc, argv);
    }
};
