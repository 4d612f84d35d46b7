#pragma once

class QTemporaryDir;

// Qt's offscreen platform takes the screens it reports from a file named
// with the platform, before the application starts.
class OffscreenScreens
{
public:
    // Writes the screens (JSON with a "screens" list of name, x, y, width,
    // height and logicalDpi) into the folder and points the platform at
    // them; false when the file cannot be written.
    static bool use(const QTemporaryDir &folder, const char *screensJson);
};
