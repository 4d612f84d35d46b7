#pragma once

// The object names of the companion window and of its two buttons.
namespace CompanionWindowNames {

inline constexpr char Window[] = "Form88";
inline constexpr char MinimiseButton[] = "Command1";
inline constexpr char RestoreButton[] = "Command2";

} // namespace CompanionWindowNames
