#pragma once

// The object names of the staff photo viewer and its picture box, as the
// viewer sets them and its tests find them.
namespace StaffPhotoViewerNames {

inline constexpr char Window[] = "Staff1";
inline constexpr char PictureBox[] = "Picture1";

} // namespace StaffPhotoViewerNames
