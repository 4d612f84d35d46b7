#pragma once

#include <QString>

// The object names of the breath sounds board and of its buttons and
// labels: the board gives them and its tests find the controls by them.
namespace BreathSoundsNames {

inline constexpr char Window[] = "BreathSounds";

// The label and the button of button number n of the table (0 to 53).
inline QString label(int button)
{
    return QStringLiteral("Label1_%1").arg(button);
}

inline QString button(int button)
{
    return QStringLiteral("Teg3dp1_%1").arg(button);
}

} // namespace BreathSoundsNames
