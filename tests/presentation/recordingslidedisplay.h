/*
 * Test double of SlideDisplay. Each call appends a short tag to calls in the order made, and the
 * three show calls also append a Shown record with their arguments to shown, so tests can check
 * both the order of calls and what was shown.
 */
#pragma once

#include "slidewindows/slidedisplay.h"

#include <QList>

// Records what the slide sequence asks the windows to show.
class RecordingSlideDisplay : public SlideDisplay
{
public:
    struct Shown
    {
        enum class Kind { Picture, Movie, Text } kind;
        QString path;
        // Zero for text slides, which take no effect or speed.
        int effect = 0;
        int speed = 0;
        // Only a picture call sets targa; text and movie records keep false.
        bool targa = false;
    };

    void showBackdropBehind() override { calls << QStringLiteral("backdrop"); }
    void hidePicture() override { calls << QStringLiteral("hidePicture"); }
    void showPictureWindow() override { calls << QStringLiteral("pictureWindow"); }
    void beginSlideChange() override { calls << QStringLiteral("begin"); }
    void showTextSlide(const QString &slideName) override
    {
        calls << QStringLiteral("text");
        // A text slide is recorded with its slide name as path and zero effect and speed.
        shown << Shown{Shown::Kind::Text, slideName, 0, 0, false};
    }
    void showMovie(const QString &path, int effect, int effectSpeed) override
    {
        calls << QStringLiteral("movie");
        shown << Shown{Shown::Kind::Movie, path, effect, effectSpeed, false};
    }
    void showPicture(const QString &path, int effect, int effectSpeed, bool targa) override
    {
        calls << QStringLiteral("picture");
        shown << Shown{Shown::Kind::Picture, path, effect, effectSpeed, targa};
    }

    // Tags in call order; only "text", "movie" and "picture" have a matching entry in shown.
    QStringList calls;
    QList<Shown> shown;
};
