// Makes the program's own sounds: the recordings of the breath sounds board,
// the applause and the songs of the sample automatic show.
//
//   voskhorn_soundgen breath <folder> <ee.wav> <ay.wav> <ninety-nine.wav> <whisper.wav>
//   voskhorn_soundgen applause <file>
//   voskhorn_soundgen tune <number> <file>

#include "aids/breathsoundtable.h"
#include "applause.h"
#include "breathrecipes.h"

#include <cstring>
#include <iostream>
#include <set>
#include <string>

namespace {
constexpr int BoardRate = 11025;
constexpr int MusicRate = 22050;

// Every recording the board names must have a recipe, and no recipe may
// make a file the board does not name.
bool recipesMatchBoard()
{
    std::set<std::string> named;
    for (const BreathSoundEntry &entry : BreathSoundTable()) {
        if (*entry.fileName)
            named.insert(entry.fileName);
    }
    std::set<std::string> made;
    for (const BreathRecipe &recipe : BreathRecipes())
        made.insert(recipe.fileName);
    if (named == made)
        return true;
    for (const std::string &name : named) {
        if (!made.count(name))
            std::cerr << "no recipe for " << name << '\n';
    }
    for (const std::string &name : made) {
        if (!named.count(name))
            std::cerr << "the board names no " << name << '\n';
    }
    return false;
}

int makeBreathSounds(const std::string &folder, char **voicePaths)
{
    if (!recipesMatchBoard())
        return 1;
    const Voices voices{WavFile::read(voicePaths[0]), WavFile::read(voicePaths[1]),
                        WavFile::read(voicePaths[2]), WavFile::read(voicePaths[3])};
    uint64_t seed = 1;
    for (const BreathRecipe &recipe : BreathRecipes()) {
        Synth synth(0, BoardRate, seed++);
        recipe.make(synth, voices);
        synth.normalise(recipe.peak);
        synth.pad(0.3);
        const std::string path = folder + "/" + recipe.fileName;
        if (!WavFile::write(path, synth.sound())) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}

int usage()
{
    std::cerr << "usage: voskhorn_soundgen breath FOLDER EE AY NINETY_NINE WHISPER\n"
                 "       voskhorn_soundgen applause FILE\n"
                 "       voskhorn_soundgen tune NUMBER FILE\n";
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 7 && std::strcmp(argv[1], "breath") == 0)
        return makeBreathSounds(argv[2], argv + 3);
    if (argc == 3 && std::strcmp(argv[1], "applause") == 0)
        return WavFile::write(argv[2], Applause(5.0, MusicRate)) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "tune") == 0)
        return WavFile::write(argv[3], Tune(std::atoi(argv[2]), MusicRate)) ? 0 : 1;
    return usage();
}
