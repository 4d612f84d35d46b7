#pragma once

#include <QString>

#include <functional>

// Copies a file onto a target name without ever leaving a part of it behind:
// the bytes are written in full beside the target under a temporary name,
// which then takes the target's name in one step. A target of that name is
// replaced only by a complete copy; a failed or cancelled copy leaves it as
// it was. A source and target that are one and the same file (the same name,
// a link to it, or another name of it) are left untouched.
class FileCopy
{
public:
    struct Result
    {
        enum class Outcome { Copied, SameFile, Failed, Cancelled };
        Outcome outcome = Outcome::Failed;
        // Why the copy failed, in words for the user; empty otherwise.
        QString error;

        bool ok() const { return outcome == Outcome::Copied || outcome == Outcome::SameFile; }
    };

    // Told the bytes copied so far and the source's size after every block;
    // returns false to cancel the copy. May run on any thread: it is called
    // on the thread that copies.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    static Result replace(const QString &source, const QString &target,
                          const Progress &progress = {});

    static bool isSameFile(const QString &first, const QString &second);
};
