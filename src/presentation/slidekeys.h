#pragma once

#include "slidetools/typednumberbadge.h"
#include "slidewindows/slidekeymap.h"

#include <QObject>
#include <QString>

class Presentation;

// Carries out the keys of the presentation, from whichever of its windows
// has the keyboard, through the one key map they share. Digits are
// collected into a slide number, shown small in a corner of the slides'
// screen, until Enter jumps there (through the slide selector's jump) or
// Escape forgets it; any other command, and any slide change however it
// comes (the toolbar, the mouse, a movie's end), forgets it too.
class SlideKeys : public QObject
{
    Q_OBJECT

public:
    // The longest number typed: enough for the largest show, 32 767 slides.
    static constexpr int MaxDigits = 5;

    explicit SlideKeys(Presentation &presentation);

    // False, with nothing done, for a key the map does not know.
    bool take(int key, const QString &text);
    QString typedNumber() const { return m_typed; }
    // Forgets the number typed in.
    void forget() { setTyped(QString()); }

private:
    void setTyped(const QString &number);
    void run(SlideCommand command, const QString &typed);
    void jumpToTyped(const QString &typed);

    Presentation &m_presentation;
    QString m_typed;
    TypedNumberBadge m_badge;
};
