#pragma once

#include <QLabel>

class QScreen;

// The slide number being typed in, small in the bottom right corner of the
// slides' screen, until Enter jumps there or Escape forgets it.
class TypedNumberBadge : public QLabel
{
    Q_OBJECT

public:
    TypedNumberBadge();

    // Shows the number on the screen (none: the primary one); an empty
    // number hides the badge.
    void showNumber(const QString &number, QScreen *screen);
};
