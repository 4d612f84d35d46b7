#pragma once

// The object names of the companion windows and of their two buttons.
namespace CompanionWindowNames {

// The main window's companion; the editor's is "Form7".
inline constexpr char Window[] = "Form88";
inline constexpr char MinimiseButton[] = "Command1";
inline constexpr char RestoreButton[] = "Command2";

} // namespace CompanionWindowNames
