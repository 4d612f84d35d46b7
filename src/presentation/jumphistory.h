#pragma once

#include <QList>

#include <optional>

// Where the lecturer was before each jump, most recent last, so that one
// key after another goes back along the way they came. It keeps only the
// last few places: a lecture goes back a step or two, not to its start.
class JumpHistory
{
public:
    static constexpr int Longest = 16;

    // A jump left the slide (from 0).
    void leftFrom(int slide);
    // The slide to go back to, taken off the history; none when it is
    // empty. A place equal to the slide on screen is passed over.
    std::optional<int> back(int onScreen);
    bool isEmpty() const { return m_places.isEmpty(); }
    // A slide comes in at index: the places from there on move one on.
    void insertSlide(int index);
    void clear() { m_places.clear(); }

private:
    QList<int> m_places;
};
