#pragma once

#include <QHash>

// Which drawing each slide number of a lecture's list stands for while
// blank pages come in: a page put in at a number moves the slides from
// there on one on, and their drawings go with them. Each drawing has a
// number of its own, handed out as a slide number is first asked for.
class InkSheets
{
public:
    // The drawing of the slide at position (from 1) now.
    int of(int position);
    // A page came in at position: it gets a new drawing, the slides from
    // there on move one on.
    void insertAt(int position);

private:
    QHash<int, int> m_byPosition;
    int m_count = 0;
};
