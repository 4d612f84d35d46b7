/*
 * Holds each part's object name as a string constant. Declaring them inline constexpr gives every
 * file that includes this header one shared definition of the same text. Several values differ
 * from their constants' names, so parts should be looked up through these constants rather than by
 * spelling a name out.
 */
#pragma once

// The object names of the presentation toolbar and its parts, as the
// toolbar sets them and its tests find them.
namespace ToolbarNames {

inline constexpr char Window[] = "Start";
inline constexpr char Strip[] = "Strip";
inline constexpr char BudgetBar[] = "ProgressBar1";
inline constexpr char BudgetLabel[] = "Label3";
inline constexpr char FileNameBox[] = "Text1";
inline constexpr char Mark[] = "Mark";
inline constexpr char ClipPlayer[] = "FXSnd1";

// No two button constants share a value.
inline constexpr char PreviousButton[] = "Teg3dp2";
inline constexpr char NextButton[] = "Teg3dp1";
inline constexpr char LeaveButton[] = "Teg3dp3";
inline constexpr char MinimiseButton[] = "Teg3dp10";
inline constexpr char RestoreButton[] = "Teg3dp11";
inline constexpr char StaffPhotoButton[] = "Teg3dp4";
inline constexpr char PaintButton[] = "Teg3dp5";
inline constexpr char SlideSelectorButton[] = "Teg3dp6";
inline constexpr char BreathSoundsButton[] = "Teg3dp7";
inline constexpr char Audio1Button[] = "Teg3dp12";
inline constexpr char Audio2Button[] = "Teg3dp14";
inline constexpr char Audio3Button[] = "Teg3dp13";
inline constexpr char Audio4Button[] = "Teg3dp15";
inline constexpr char ApplauseButton[] = "Teg3dp9";
inline constexpr char ClockButton[] = "Teg3dp8";

} // namespace ToolbarNames
