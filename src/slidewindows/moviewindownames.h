#pragma once

// The object names of the movie window and its movie view, as the window
// sets them and its tests find them.
namespace MovieWindowNames {

inline constexpr char Window[] = "Form6";
inline constexpr char View[] = "FXVid1";

} // namespace MovieWindowNames
