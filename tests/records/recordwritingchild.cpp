// Begins a lecture record in the folder named on the command line, writes
// the number of slide rows named after it, says so on its output and then
// waits to be killed.
#include "records/recordwriter.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return 2;
    RecordWriter writer;
    const QDateTime began(QDate(2026, 12, 14), QTime(9, 15));
    if (!writer.begin(arguments.at(1), QStringLiteral("/shows/Crash"), began))
        return 1;
    const int rows = arguments.at(2).toInt();
    for (int row = 1; row <= rows; ++row) {
        RecordedSlide slide;
        slide.position = row;
        slide.name = QStringLiteral("slide %1.jpg").arg(row);
        slide.came = began.addSecs(row);
        slide.stayedSeconds = 1.0;
        slide.allotmentSeconds = 60;
        if (!writer.addSlide(slide))
            return 1;
    }
    std::printf("%s\n", qPrintable(writer.path()));
    std::fflush(stdout);
    for (;;)
        ::pause();
}
