#pragma once

#include <QString>

// What a slide is, decided by the end of its name without regard to case:
// "TXT" a text slide, "AVI" a movie, "TGA" a Targa picture, anything else a
// picture; and names ending in the movie kinds of today ("MP4", "M4V", "MOV",
// "MKV", "WEBM", "MPG", "MPEG", "WMV", "OGV") are movies too. No dot is needed
// before them.
enum class SlideKind { Picture, TargaPicture, Movie, Text };

SlideKind SlideKindOf(const QString &slideName);
