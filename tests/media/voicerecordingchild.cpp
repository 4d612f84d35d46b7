// Records the voice from the input named on the command line into the file
// named there until it is killed, telling on its standard output how many
// seconds the file holds each time the input level comes.
#include "media/voicerecorder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: voicerecordingchild FILE INPUT\n");
        return 2;
    }
    VoiceRecorder recorder;
    QObject::connect(&recorder, &VoiceRecorder::levelChanged, [](float, double seconds) {
        std::printf("recorded %.3f\n", seconds);
        std::fflush(stdout);
    });
    QObject::connect(&recorder, &VoiceRecorder::failed, [](const QString &problem) {
        std::printf("failed %s\n", qPrintable(problem));
        std::fflush(stdout);
        QCoreApplication::exit(1);
    });
    recorder.start(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]));
    return application.exec();
}
