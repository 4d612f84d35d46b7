#pragma once

#include "platform/filecopy.h"

#include <QString>

// Whether two files hold the same bytes, read block by block with the
// progress a copy reports: comparing two large movies takes as long as
// copying one, so the lecturer sees it and may cancel it.
class FileComparison
{
public:
    enum class Outcome { Same, Different, Cancelled };

    // Files of different sizes, or one that cannot be read, differ.
    static Outcome compare(const QString &first, const QString &second, const FileCopy::Progress &progress = {});
};
