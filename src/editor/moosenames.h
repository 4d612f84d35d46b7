/*
 * Object names for the window and its controls. The code that builds the controls and the code
 * that looks them up by name share these constants, so both spell each name the same way.
 */
#pragma once

// The object names of the editor window and of its controls.
namespace MooseNames {

inline constexpr char Window[] = "Moose";
inline constexpr char Companion[] = "Form7";
inline constexpr char Drives[] = "Drive1";
inline constexpr char Folders[] = "Dir1";
inline constexpr char Files[] = "File1";
inline constexpr char ExportVideoButton[] = "exportVideo";
inline constexpr char FilesLabel[] = "FXRtext1";
inline constexpr char AudioBox[] = "Check1";
inline constexpr char AttachButton[] = "Command1";
inline constexpr char DetachButton[] = "Command2";
inline constexpr char Preview[] = "FXImage1";
inline constexpr char PreviewPanel[] = "Picture1";
inline constexpr char EnlargeHint[] = "Picture2";
inline constexpr char EnlargeHintText[] = "Label14";
inline constexpr char PreviewButton[] = "Teg3dp1";
inline constexpr char SlideShowButton[] = "Teg3dp2";
inline constexpr char ExitButton[] = "Teg3dp3";
inline constexpr char SaveButton[] = "Teg3dp4";
inline constexpr char AppendButton[] = "Teg3dp6";
inline constexpr char AppendCaption[] = "Label8";
inline constexpr char EffectsButton[] = "Teg3dp7";
inline constexpr char PaintButton[] = "Paint";
inline constexpr char PaintCaption[] = "Label9";
// The Credits shape button is element 1 of its control array.
inline constexpr char CreditsButton[] = "FXShpButton_1";
inline constexpr char NameBox[] = "Text1";
inline constexpr char NumberBox[] = "Label6";
inline constexpr char StripLabel[] = "FXRtext2";
inline constexpr char NotesBox[] = "notesBox";
inline constexpr char NotesCaption[] = "notesCaption";
// One name for each of the five strip views. Each name is eight characters plus its terminator,
// which is why the inner size is 9. In C++, a longer literal here would not compile.
inline constexpr char StripViews[5][9] = {"FXImage2", "FXImage3", "FXImage4", "FXImage5", "FXImage6"};
inline constexpr char Scroll[] = "HScroll1";
inline constexpr char RulerRight[] = "Label11";
inline constexpr char RulerMiddle[] = "Label12";
inline constexpr char RulerLeft[] = "Label13";
inline constexpr char SlideList[] = "List1";
inline constexpr char Sound[] = "FXSnd1";
// The timer that drives the strip once load() starts it.
inline constexpr char StripTimer[] = "Timer1";

} // namespace MooseNames
