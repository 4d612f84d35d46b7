#pragma once

// The object names of the picture window and its parts, as the window sets
// them and its tests find them.
namespace PictureWindowNames {

inline constexpr char Window[] = "Form1";
inline constexpr char View[] = "FXImage1";
inline constexpr char TextSlideLabel[] = "TextSlideLabel";

} // namespace PictureWindowNames
