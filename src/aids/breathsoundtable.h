#pragma once

#include <array>

// One row of the breath sounds board: the button number (0 to 53), where
// its label and button stand (column 1 to 3, row 1 to 18), the label text
// and the recording the button plays from the "BreathSounds" folder. The
// texts stand exactly as the board shows them, double blanks and spelling
// included; two buttons have neither label nor recording.
struct BreathSoundEntry
{
    int button;
    int column;
    int row;
    const char *label;
    const char *fileName;
};

inline constexpr int BreathSoundButtonCount = 54;

// Every row of the board, column by column, top to bottom.
const std::array<BreathSoundEntry, BreathSoundButtonCount> &BreathSoundTable();

// The row of a button number; null when the board has no such button.
const BreathSoundEntry *BreathSoundOfButton(int button);
