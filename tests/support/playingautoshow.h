#pragma once

#include "autoshow/autoshowwindow.h"
#include "support/offscreenscreens.h"
#include "support/recordingprocesslauncher.h"

#include <QTemporaryDir>

// An automatic show of an empty folder, loaded and shown on a screen of
// the offscreen platform. For the suites that link the automatic show.
class PlayingAutoShow
{
public:
    PlayingAutoShow(const QString &screenName, bool fillScreen)
        : m_window(m_folder.path() + '/', m_folder.path() + '/', m_launcher, QStringLiteral("/usr/bin/song-player"))
    {
        m_window.setDisplay(OffscreenScreens::named(screenName), fillScreen);
        m_window.load();
        m_window.show();
    }

    AutoShowWindow &window() { return m_window; }

    // Where the full picture view "FXImage5" lies in the window; an empty
    // rectangle while it is missing or hidden.
    QRect fullPicturePlace() const
    {
        const auto *full = m_window.findChild<QWidget *>(QStringLiteral("FXImage5"));
        if (!full || !full->isVisible())
            return {};
        return {full->mapTo(&m_window, QPoint()), full->size()};
    }

    // Where it must lie with the layout on that stage: at 165, 45, 9315 x
    // 6540 twips of the 9645 x 6660 twips layout, scaled with it.
    static QRect fullPictureOn(const QRect &stage)
    {
        const double scaleX = stage.width() / 643.0;
        const double scaleY = stage.height() / 444.0;
        return {stage.left() + qRound(11 * scaleX), stage.top() + qRound(3 * scaleY), qRound(621 * scaleX),
                qRound(436 * scaleY)};
    }

private:
    QTemporaryDir m_folder;
    RecordingProcessLauncher m_launcher;
    AutoShowWindow m_window;
};
