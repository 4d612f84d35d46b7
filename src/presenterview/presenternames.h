#pragma once

// The object names of the presenter view and its parts: the view gives
// them and its tests find the parts by them.
namespace PresenterNames {

inline constexpr char Window[] = "Presenter";
inline constexpr char CurrentSlide[] = "currentSlide";
inline constexpr char NextSlide[] = "nextSlide";
inline constexpr char NextNotes[] = "nextNotes";
inline constexpr char SlideNumber[] = "slideNumber";
inline constexpr char SecondsLeft[] = "secondsLeft";
inline constexpr char Allotment[] = "allotment";
inline constexpr char TimeOfDay[] = "timeOfDay";
inline constexpr char Pace[] = "pace";
inline constexpr char PhoneRemote[] = "phoneRemote";
// Sound attachments 1 to 4: "audio1" to "audio4".
inline constexpr char AudioButtonPrefix[] = "audio";
// The board: the pens "pen1" (red) to "pen5" (the highlighter), the width,
// taking back a stroke, a blank page and going back after a jump.
inline constexpr char PenButtonPrefix[] = "pen";
inline constexpr char ThickPen[] = "thickPen";
inline constexpr char UndoStroke[] = "undoStroke";
inline constexpr char BlankPage[] = "blankPage";
inline constexpr char JumpBack[] = "jumpBack";

} // namespace PresenterNames
