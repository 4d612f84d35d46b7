/*
 * Holds the board's 54 entries in one static constexpr array that is built once and returned by
 * reference, so every caller sees the same storage and pointers into it stay valid for the
 * program's run. BreathSoundOfButton finds an entry by button number with a linear scan. The table
 * is ordered by column and then row, not by button number; each number from 0 to 53 appears
 * exactly once.
 */
#include "aids/breathsoundtable.h"

const std::array<BreathSoundEntry, BreathSoundButtonCount> &BreathSoundTable()
{
    // The doubled braces are needed because std::array wraps a plain array.
    static constexpr std::array<BreathSoundEntry, BreathSoundButtonCount> table{{
        {17, 1, 1, "Vesicular Breath Sounds", "Normal Vesicular Breath Sounds.wav"},
        {0, 1, 2, "Normal Breath Sounds", "Normal BreathSounds.wav"},
        {36, 1, 3, "Normal Vesicular", "vesicul1.wav"},
        {39, 1, 4, "Tracheal Breath Sounds", "TrachealBreathSounds.wav"},
        {1, 1, 5, "Tracheal I", "Tracheal I.wav"},
        {2, 1, 6, "Tracheal II", "Tracheal II.wav"},
        {40, 1, 7, "BronchoVesicular  I", "BronchoVesicularBreathSounds1.wav"},
        {3, 1, 8, "Bronchovesicular", "BronchovesicularBreathSounds.wav"},
        {35, 1, 9, "Bronchial Breath Sounds", "BronchialBreathSounds.wav"},
        {6, 1, 10, "Bronchial BS I", "b_breath.wav"},
        {7, 1, 11, "Tubular BS", "Tubular BS.wav"},
        {8, 1, 12, "Consolidation", "consolid.wav"},
        {29, 1, 13, "Early Insp Crackles", "EarlyInspiratoryCrackles.wav"},
        {30, 1, 14, "Late Insp Crackles", "LateInspiratoryCrackles.wav"},
        {31, 1, 15, "High Pitched Crackles", "High Pitched Crackles.wav"},
        {32, 1, 16, "Low Pitched Crackles", "LowPitchedCrackles.wav"},
        {10, 1, 17, "Insp And Exp Crackles", "crackle1.wav"},
        {12, 1, 18, "Velcro Crackles", "Velcro Crackles.wav"},
        {13, 2, 1, "Coarse Crackles", "Coarse Crackles.wav"},
        {14, 2, 2, "Coarse Crackles II", "Coarse Crackles II.wav"},
        {15, 2, 3, "Fine Crackles", "Fine Crackles.wav"},
        {16, 2, 4, "Fine Crackles II", "Fine Crackles III.wav"},
        {11, 2, 5, "Fine Late Insp Crackles", "Fine Late Insp Crackles2a.wav"},
        {9, 2, 6, "Early Insp Crackles", "Early Inspiratory Crackles.wav"},
        {37, 2, 7, "Late Insp Crackles", "Late Inspiratory Crackles.wav"},
        {38, 2, 8, "Mid Insp Crackles", "Mid Inspiratory Crackles.wav"},
        {4, 2, 9, "Death Rattle", "DeathRattle.wav"},
        {33, 2, 10, "High Pitched Wheeze", "High Pitched Wheeze.wav"},
        {34, 2, 11, "Low Pitched Wheeze", "LowPitchedWheeze.wav"},
        {41, 2, 12, "Polyphonic Wheeze", "Polyphonic Wheeze.wav"},
        {42, 2, 13, "Polyhonic Wheeze II", "PolyPhonicWheeze.wav"},
        {45, 2, 14, "Wheezing", "Wheezingg.wav"},
        {5, 2, 15, "Monophonic Wheeze", "MonophonicWheeze1.wav"},
        {43, 2, 16, "Monophonic Wheeze", "MonoPhonicWheeze.wav"},
        {44, 2, 17, "Wheeze in Asthma", "Wheezeasthma1.wav"},
        {18, 2, 18, "Expiratory Rhonchi", "Exp Ronchi.wav"},
        {46, 3, 1, "Croup  with Stridor", "Croup Stridor.wav"},
        {19, 3, 2, "Stridor I", "stridor.wav"},
        {21, 3, 3, "Stridor II", "stridor2.wav"},
        {22, 3, 4, "Grunting", "gruntinga.wav"},
        {52, 3, 5, "Squawk", "squawker.wav"},
        {23, 3, 6, "Squawk", "squawk.wav"},
        {47, 3, 7, "Pleural Friction Rub", "Pleural Friction Rub.wav"},
        {24, 3, 8, "Pleural Friction Rub", "PleuralRub.wav"},
        {48, 3, 9, "Egophony E over Normal", "Egophony E over Normal Lung.wav"},
        {50, 3, 10, "Egophony Consolidated", "Egophony E over Consolidated Lung.wav"},
        {26, 3, 11, "Egophony", "Egophony.wav"},
        {25, 3, 12, "Bronchophony", "Bronchophony.wav"},
        {27, 3, 13, "Whispered Pectorlq Nr", "WhisperN.wav"},
        {28, 3, 14, "Whispered Pectorlq Abn", "WhisperA.wav"},
        {49, 3, 15, "Cavernous Amphorous", "Cavernous Amphorous Breath Sounds.wav"},
        {51, 3, 16, "Bronchial Leak Squeak", "BronchialLeakSqueak.wav"},
        {20, 3, 17, "", ""},
        {53, 3, 18, "", ""},
    }};
    return table;
}

// With 54 entries a linear scan is enough, and because each number appears once, the first match
// is the only one. For example, button 20 finds the empty entry at column 3, row 17, not null.
const BreathSoundEntry *BreathSoundOfButton(int button)
{
    for (const BreathSoundEntry &entry : BreathSoundTable()) {
        if (entry.button == button)
            return &entry;
    }
    // Negative numbers and those above 53 end here.
    return nullptr;
}
