// Songplayer: plays the sound file named by its one argument and ends when
// the song is over. The automatic show starts it for each song and takes
// its end as the end of the song.

#include "platform/processend.h"
#include "songplayer/songplayback.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// What the player says on standard error is one line about the song, which
// the automatic show may pass on; Qt's own remarks (a sound server it cannot
// reach) stay out of it.
void keepQtRemarksOut(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

int playTheSong(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 1) {
        std::fputs("Songplayer: give one sound file to play\n", stderr);
        return 2;
    }
    SongPlayback playback;
    QObject::connect(&playback, &SongPlayback::done, &app, [](int exitCode, const QString &problem) {
        if (!problem.isEmpty())
            std::fprintf(stderr, "Songplayer: %s\n", qPrintable(problem));
        QCoreApplication::exit(exitCode);
    });
    playback.play(arguments.first());
    return QCoreApplication::exec();
}
} // namespace

// The song ends with its sound output closed just now: the way out must not
// race the sound server's last replies.
int main(int argc, char *argv[])
{
    qInstallMessageHandler(keepQtRemarksOut);
    endProcess(playTheSong(argc, argv));
}
