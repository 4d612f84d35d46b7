#pragma once

#include <QString>

// The object names of the clock window and of its controls: the window
// gives them and its tests find the controls by them.
namespace ClockWindowNames {

inline constexpr char Window[] = "Clock1";
inline constexpr char TimingBox[] = "Text1";

// Clock picture 1 (the face) or 2 (the drop-down heading).
inline QString picture(int number)
{
    return QStringLiteral("Picture1_%1").arg(number);
}

// Settings button 0 to 14.
inline QString settingsButton(int index)
{
    return QStringLiteral("btn_%1").arg(index);
}

} // namespace ClockWindowNames
