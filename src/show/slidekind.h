#pragma once

#include <QString>

// What a slide is, decided by the last three characters of its name without
// regard to case: "TXT" a text slide, "AVI" a movie, "TGA" a Targa picture,
// anything else a picture. No dot is needed before them.
enum class SlideKind { Picture, TargaPicture, Movie, Text };

SlideKind SlideKindOf(const QString &slideName);
