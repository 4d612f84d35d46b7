#pragma once

#include <QString>

class SharedState;

// Opens a show list file chosen by the lecturer (through the file dialogue
// or the command line): makes it the open show and tells what kind it is.
class ShowOpener
{
public:
    enum class Outcome {
        // An ordinary show: the main window runs its load again.
        Show,
        // The first line is exactly "AutoShow": the automatic show takes over.
        AutomaticShow,
        // The file has no first line to read (unreadable or empty): the
        // command ends quietly, with the show globals already set.
        NoFirstLine,
    };

    // Sets ShowDir, ShowFileName and ShowFile, makes the show folder the
    // process's current folder, then looks at the first line.
    static Outcome open(const QString &path, SharedState &state);
};
