#pragma once

// The object names of the main window and of its controls and menus: the
// window gives them and its tests find the controls by them.
namespace MainWindowNames {

inline constexpr char Window[] = "Form3";
inline constexpr char MenuBar[] = "menuBar";

// The splash picture of a window without a show, and the panel of the four
// big buttons that replaces it once a show is open.
inline constexpr char Splash[] = "Picture2";
inline constexpr char Panel[] = "Picture1";
inline constexpr char SlideShowButton[] = "Teg3dp1";
inline constexpr char PreviewButton[] = "Teg3dp2";
inline constexpr char EditButton[] = "Teg3dp3";
inline constexpr char ExitButton[] = "Teg3dp4";

// The controls for creating a new show.
inline constexpr char NewFolderLabel[] = "Label2";
inline constexpr char NewFolderName[] = "Text2";
inline constexpr char NewPathLabel[] = "Label3";
inline constexpr char Drives[] = "Drive1";
inline constexpr char Folders[] = "Dir1";
inline constexpr char OkButton[] = "Command1";
inline constexpr char CancelButton[] = "Command2";

inline constexpr char FileMenu[] = "mnuFile";
inline constexpr char NewShow[] = "mnuNew";
inline constexpr char OpenShow[] = "mnuOpen";
inline constexpr char ImportPdf[] = "mnuImportPdf";
inline constexpr char FileSeparator[] = "mnuNull";
inline constexpr char Exit[] = "mnuExit";

inline constexpr char EditMenu[] = "mnuEdit";
inline constexpr char OptionsMenu[] = "mnuOptions";
inline constexpr char LectureStats[] = "mnuStats";
inline constexpr char EffectsMenu[] = "mnuEffx";
inline constexpr char RandomEffects[] = "mnuRandom";
inline constexpr char UpDownEffects[] = "mnuUDSS";
inline constexpr char DiagonalEffects[] = "mnuDiags";
inline constexpr char ThreePassEffects[] = "mnu3Pass";
inline constexpr char BoxEffects[] = "mnuBoxes";
inline constexpr char Templates[] = "mnuTemplates";
inline constexpr char EditSlideSort[] = "mnuSort";
inline constexpr char Paint[] = "mnuPaint";
inline constexpr char EffectsEditor[] = "mnuZelks";

inline constexpr char ShowMenu[] = "mnuShow";
inline constexpr char SlideShow[] = "mnuSShow";
// F5 anywhere in the window starts the slide show of the open show.
inline constexpr char SlideShowKey[] = "SlideShowKey";
inline constexpr char Preview[] = "mnuPreview";
inline constexpr char ShowSlideSort[] = "mnuSlSort";
inline constexpr char FillScreen[] = "mnuFill";
inline constexpr char LectureRecord[] = "mnuRecord";
inline constexpr char ExportHandouts[] = "mnuHandouts";
// The drawings kept beside the slides: the next lecture keeps them or starts
// clean; or they are cleared for good.
inline constexpr char DrawingsMenu[] = "mnuDrawings";
inline constexpr char KeepDrawings[] = "mnuKeepInk";
inline constexpr char StartClean[] = "mnuCleanInk";
inline constexpr char ClearDrawings[] = "mnuClearInk";
// Starts the slide show with the phone remote on and its code shown.
inline constexpr char PhoneRemote[] = "mnuPhoneRemote";
// Offered only while two or more screens are connected.
inline constexpr char SlidesOnMenu[] = "mnuSlidesOn";
inline constexpr char PresenterView[] = "mnuPresenterView";
inline constexpr char RecordVoice[] = "mnuRecordVoice";
inline constexpr char VoiceInputMenu[] = "mnuVoiceInput";
inline constexpr char PresentInWindow[] = "mnuPresentInWindow";

inline constexpr char Help[] = "mnuHelp";

} // namespace MainWindowNames
