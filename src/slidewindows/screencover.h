#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QScreen;

// Covers the whole screen of the slides with one colour, black or white,
// so the audience looks at the lecturer rather than at the slide; the
// slides, the movie and the lecture timing go on beneath. It never takes
// the keyboard from the slides; keys that reach it all the same are passed
// on. Given to the slides' own window as a part of it, it covers that
// window instead.
class ScreenCover : public QWidget
{
    Q_OBJECT

public:
    ScreenCover();

    // Covers the screen (none: the primary one) with the colour.
    void cover(const QColor &colour, QScreen *screen);
    void uncover();
    // The colour on the screen; none while it is uncovered.
    std::optional<QColor> colour() const;

signals:
    void keyTyped(int key, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
