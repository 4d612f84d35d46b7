/*
 * Describes each breath-sound recording as a recipe that draws events onto a Synth: breath noise,
 * crackles, tones, bubbles and mixed-in voice clips. Every helper goes through breathe(), which
 * turns a Breath into the start and turn time of each breath. A recipe therefore passes the same
 * Breath to each helper it calls, so the added sounds line up with the breathing. BreathRecipes()
 * gathers the recipes in one static list, each pairing a file name and a peak level with a lambda
 * that takes a Synth and the spoken Voices.
 */
#include "breathrecipes.h"

namespace {
// Shared breathing patterns. Recipes that use their own Breath literal repeat it in each helper
// call so that all layers share the same timing.
const Breath Quiet{1.1, 1.7, 0.35};
const Breath Even{1.1, 1.2, 0.35};
const Breath Laboured{0.9, 2.3, 0.2};

// Runs the breaths one after another, giving each its start and the turn
// from inspiration to expiration.
template<typename EachBreath>
void breathe(const Breath &breath, EachBreath each)
{
    for (int n = 0; n < breath.count; ++n) {
        // Breaths follow back to back from 0.2 s, one length() apart. A count of zero or less
        // produces no breaths and so no sound.
        const double start = 0.2 + n * breath.length();
        each(start, start + breath.inspiration);
    }
}

struct Band
{
    double low;
    double high;
    double gain;
};

// Breath noise in both phases. Expiration over healthy lung is heard only in
// its first third.
void breathing(Synth &s, const Breath &b, Band in, Band out, double gap = 0.0, double audible = 1.0)
{
    breathe(b, [&](double start, double turn) {
        s.breathNoise(start, turn, in.low, in.high, in.gain);
        // The gap moves the start of expiration but not its end, so a 0.2 s gap shortens the
        // expiratory noise by 0.2 s. The audible value is passed to breathNoise unchanged.
        s.breathNoise(turn + gap, turn + b.expiration, out.low, out.high, out.gain, audible);
    });
}

void vesicular(Synth &s, const Breath &b, double brightness = 1.0)
{
    // Brightness scales only the upper band edges. At 1.2, inspiration spans 100 to 540 Hz and
    // expiration 100 to 300 × 1.2 = 360 Hz.
    breathing(s, b, {100, 450 * brightness, 0.35}, {100, 300 * brightness, 0.18}, 0.0, 0.35);
}

void bronchial(Synth &s, const Breath &b, double low = 250, double high = 1300)
{
    // Louder and longer in expiration, with a pause between the phases.
    breathing(s, b, {low, high, 0.45}, {low, high, 0.75}, 0.2);
}

// The from and to fields are fractions of a phase. A count of zero, as in the default expiratory
// set below, scatters nothing.
struct Crackles
{
    double from; // part of the phase where they fall, 0 to 1
    double to;
    int count;
    double frequency;
    double decay;
    double gain;
};

// Crackles scattered over part of inspiration, and of expiration when given.
void crackles(Synth &s, const Breath &b, Crackles in, Crackles out = {0, 0, 0, 0, 0, 0})
{
    auto scatter = [&s](double start, double length, const Crackles &c) {
        for (int i = 0; i < c.count; ++i) {
            // Each crackle falls at a random fraction between from and to. With from 0.5, to 0.95
            // and a 1.1 s phase, it lands 0.55 to 1.045 s after the phase starts. Its frequency
            // varies by up to 15 % either way, and its gain by 60 to 100 % of the set value.
            const double at = start + length * s.random().between(c.from, c.to);
            s.crackle(at, c.frequency * s.random().between(0.85, 1.15), c.decay,
                      c.gain * s.random().between(0.6, 1.0));
        }
    };
    breathe(b, [&](double start, double turn) {
        scatter(start, b.inspiration, in);
        // Expiratory crackles are placed from the turn onwards. With the default out set the count
        // is zero, so this call adds nothing.
        scatter(turn, b.expiration, out);
    });
}

struct Wheeze
{
    double from;
    double to;
    // Each pitch becomes its own tone with the same timing, gain, brightness and glide. Listing
    // several pitches gives the polyphonic recipes.
    std::vector<double> pitches;
    double gain;
    double brightness;
    double glide;
};

// Musical tones over part of expiration (or of inspiration).
void wheeze(Synth &s, const Breath &b, const Wheeze &w, bool inInspiration = false)
{
    breathe(b, [&](double start, double turn) {
        // The phase sets the reference point: from and to are fractions of expiration by default,
        // and of inspiration when inInspiration is true.
        const double phase = inInspiration ? start : turn;
        const double length = inInspiration ? b.inspiration : b.expiration;
        for (const double pitch : w.pitches)
            s.tone(phase + w.from * length, phase + w.to * length, pitch, w.gain, w.brightness, w.glide);
    });
}

// A short musical sound near the end of inspiration.
void lateTone(Synth &s, const Breath &b, double pitch, double length, double gain, double glide)
{
    breathe(b, [&](double, double turn) {
        // A short crackle 0.01 s before the tone opens it. With length 0.22 the crackle is at turn
        // − 0.26, and the tone runs from turn − 0.25 to turn − 0.03, ending just before
        // expiration.
        s.crackle(turn - length - 0.04, pitch * 0.6, 0.003, gain);
        s.tone(turn - length - 0.03, turn - 0.03, pitch, gain, 0.4, glide);
    });
}

// Creaking of rough pleura in both phases: dense irregular low crackles.
void pleuralRub(Synth &s, const Breath &b, double pitch)
{
    vesicular(s, b);
    breathe(b, [&](double start, double turn) {
        // There are two windows per breath. The first runs from a fifth of the way into
        // inspiration to 0.1 s before the turn. The second runs from 0.1 s after the turn to seven
        // tenths of expiration. A window whose start is not before its end gets no crackles.
        for (const auto &[from, to] : {std::pair{start + 0.2 * b.inspiration, turn - 0.1},
                                       std::pair{turn + 0.1, turn + 0.7 * b.expiration}}) {
            // Random steps of 12 to 35 ms keep the crackles dense and uneven. Each crackle's pitch
            // varies by up to 30 % around the given one.
            for (double at = from; at < to; at += s.random().between(0.012, 0.035))
                s.crackle(at, pitch * s.random().between(0.7, 1.3), 0.004, s.random().between(0.15, 0.4));
        }
    });
}

// A spoken sound heard through the chest wall, said twice over quiet breathing.
void spoken(Synth &s, const Sound &voice, double low, double high, double gain)
{
    vesicular(s, Quiet);
    // The clip is mixed twice into the same band: at 0.4 s, and 0.3 s past the midpoint of the
    // Synth's length. The second placement therefore depends on s.seconds().
    s.mix(voice, 0.4, gain, low, high);
    s.mix(voice, s.seconds() / 2 + 0.3, gain, low, high);
}

} // namespace

const std::vector<BreathRecipe> &BreathRecipes()
{
    // Built once on the first call and returned by reference. Lambdas that mix no speech ignore
    // their Voices argument.
    static const std::vector<BreathRecipe> recipes{
        // Normal breath sounds.
        {"Normal Vesicular Breath Sounds.wav", 0.7, [](Synth &s, const Voices &) { vesicular(s, {1.4, 2.0, 0.4}); }},
        {"Normal BreathSounds.wav", 0.7, [](Synth &s, const Voices &) { vesicular(s, {1.2, 1.8, 0.5}, 1.2); }},
        {"vesicul1.wav", 0.7, [](Synth &s, const Voices &) { vesicular(s, Quiet, 0.9); }},
        {"TrachealBreathSounds.wav", 0.9, [](Synth &s, const Voices &) {
             // The tracheal recipes use a wide noise band and a 0.15 s pause, with expiration
             // slightly louder than inspiration.
             breathing(s, {1.1, 1.3, 0.4}, {300, 1800, 0.8}, {300, 1800, 0.9}, 0.15);
         }},
        {"Tracheal I.wav", 0.9, [](Synth &s, const Voices &) {
             breathing(s, {1.0, 1.2, 0.3}, {350, 2000, 0.8}, {350, 2000, 0.9}, 0.15);
         }},
        {"Tracheal II.wav", 0.9, [](Synth &s, const Voices &) {
             breathing(s, {1.2, 1.4, 0.3}, {250, 1500, 0.8}, {250, 1500, 0.85}, 0.15);
         }},
        {"BronchoVesicularBreathSounds1.wav", 0.8, [](Synth &s, const Voices &) {
             breathing(s, Even, {150, 900, 0.5}, {150, 900, 0.45});
         }},
        {"BronchovesicularBreathSounds.wav", 0.8, [](Synth &s, const Voices &) {
             breathing(s, {1.3, 1.4, 0.4}, {150, 800, 0.5}, {150, 800, 0.45});
         }},
        {"BronchialBreathSounds.wav", 0.9, [](Synth &s, const Voices &) { bronchial(s, {1.0, 1.6, 0.5}); }},
        {"b_breath.wav", 0.9, [](Synth &s, const Voices &) { bronchial(s, {0.9, 1.5, 0.4}, 300, 1500); }},
        {"Tubular BS.wav", 0.9, [](Synth &s, const Voices &) {
             bronchial(s, {1.0, 1.5, 0.4});
             // Adds a narrow 820–980 Hz noise band in both phases on top of the bronchial layer,
             // with the same breaths and pause.
             breathing(s, {1.0, 1.5, 0.4}, {820, 980, 0.5}, {820, 980, 0.7}, 0.2);
         }},
        {"consolid.wav", 0.9, [](Synth &s, const Voices &) {
             bronchial(s, {1.1, 1.6, 0.4});
             // Eight short 700 Hz crackles fall in the second half of each inspiration, over
             // bronchial breathing.
             crackles(s, {1.1, 1.6, 0.4}, {0.5, 0.95, 8, 700, 0.0015, 0.6});
         }},
        // Crackles.
        {"EarlyInspiratoryCrackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             // The crackle recipes differ only in window, count, frequency, decay and gain. Early
             // sets sit in the first third of inspiration and late sets in its final part. The
             // Velcro set packs 32 crackles into the second half.
             crackles(s, Quiet, {0.02, 0.35, 5, 350, 0.004, 0.8});
         }},
        {"LateInspiratoryCrackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             crackles(s, Quiet, {0.55, 0.98, 9, 650, 0.0018, 0.7});
         }},
        {"High Pitched Crackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             crackles(s, Quiet, {0.1, 0.95, 12, 950, 0.0012, 0.7});
         }},
        {"LowPitchedCrackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             crackles(s, Quiet, {0.05, 0.9, 7, 200, 0.007, 0.9});
         }},
        {"crackle1.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             // A second set also scatters crackles over the first 60 % of expiration.
             crackles(s, Quiet, {0.05, 0.9, 7, 280, 0.005, 0.9}, {0.05, 0.6, 5, 260, 0.005, 0.8});
         }},
        {"Velcro Crackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             crackles(s, Quiet, {0.45, 1.0, 32, 720, 0.0014, 0.6});
         }},
        {"Coarse Crackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             crackles(s, Quiet, {0.0, 0.45, 7, 250, 0.006, 0.9}, {0.0, 0.3, 3, 240, 0.006, 0.7});
         }},
        {"Coarse Crackles II.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, {1.2, 1.8, 0.4});
             crackles(s, {1.2, 1.8, 0.4}, {0.0, 0.6, 8, 220, 0.007, 0.9});
         }},
        {"Fine Crackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             crackles(s, Quiet, {0.3, 0.98, 12, 700, 0.0016, 0.65});
         }},
        {"Fine Crackles III.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, {1.2, 1.8, 0.4});
             crackles(s, {1.2, 1.8, 0.4}, {0.35, 0.98, 14, 800, 0.0014, 0.65});
         }},
        {"Fine Late Insp Crackles2a.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             crackles(s, Quiet, {0.65, 1.0, 10, 750, 0.0015, 0.65});
         }},
        {"Early Inspiratory Crackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, {1.2, 1.8, 0.5});
             crackles(s, {1.2, 1.8, 0.5}, {0.0, 0.3, 4, 320, 0.0045, 0.85});
         }},
        {"Late Inspiratory Crackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, {1.2, 1.8, 0.5});
             crackles(s, {1.2, 1.8, 0.5}, {0.6, 1.0, 10, 680, 0.0017, 0.7});
         }},
        {"Mid Inspiratory Crackles.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, {1.2, 1.8, 0.5});
             crackles(s, {1.2, 1.8, 0.5}, {0.3, 0.7, 7, 450, 0.003, 0.8});
         }},
        {"DeathRattle.wav", 0.9, [](Synth &s, const Voices &) {
             const Breath slow{1.3, 1.8, 0.6};
             breathing(s, slow, {60, 400, 0.6}, {60, 400, 0.6});
             // Bubbles run through the whole of each breath, one every 20 to 70 ms, at 110 to 260
             // Hz.
             breathe(slow, [&](double start, double) {
                 for (double at = start; at < start + slow.inspiration + slow.expiration;
                      at += s.random().between(0.02, 0.07))
                     s.bubble(at, s.random().between(110, 260), s.random().between(0.008, 0.02),
                              s.random().between(0.3, 0.7));
             });
         }},
        // Wheezes and rhonchi.
        {"High Pitched Wheeze.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             // A single pitch gives a monophonic wheeze. The polyphonic recipes below list several
             // pitches.
             wheeze(s, Quiet, {0.05, 0.9, {720}, 0.35, 0.3, -0.05});
         }},
        {"LowPitchedWheeze.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             wheeze(s, Quiet, {0.05, 0.9, {190}, 0.4, 0.6, -0.05});
         }},
        {"Polyphonic Wheeze.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Laboured);
             wheeze(s, Laboured, {0.05, 0.85, {380, 470, 610, 760}, 0.15, 0.3, -0.04});
         }},
        {"PolyPhonicWheeze.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Laboured);
             wheeze(s, Laboured, {0.1, 0.9, {320, 440, 560}, 0.18, 0.35, -0.06});
             // A quieter tone is added late in inspiration through the inInspiration flag.
             wheeze(s, Laboured, {0.6, 0.95, {500}, 0.08, 0.3, 0.0}, true);
         }},
        {"Wheezingg.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Laboured);
             wheeze(s, Laboured, {0.05, 0.95, {500}, 0.3, 0.35, -0.15});
             wheeze(s, Laboured, {0.3, 0.8, {640}, 0.12, 0.3, -0.1});
         }},
        {"MonophonicWheeze1.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             wheeze(s, Quiet, {0.1, 0.85, {450}, 0.35, 0.35, 0.0});
         }},
        {"MonoPhonicWheeze.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             wheeze(s, Quiet, {0.05, 0.9, {600}, 0.35, 0.35, -0.12});
         }},
        {"Wheezeasthma1.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, {0.9, 2.6, 0.2});
             wheeze(s, {0.9, 2.6, 0.2}, {0.05, 0.95, {400, 540, 690}, 0.15, 0.3, -0.08});
             wheeze(s, {0.9, 2.6, 0.2}, {0.4, 0.95, {520}, 0.07, 0.3, 0.0}, true);
         }},
        {"Exp Ronchi.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             breathe(Quiet, [&](double, double turn) {
                 // The voiced rhonchus runs from 0.1 s after the turn to 80 % of the way through
                 // expiration.
                 s.voiced(turn + 0.1, turn + 0.8 * Quiet.expiration, 130, 350, 900, 0.35);
             });
         }},
        // Upper airway sounds.
        {"Croup Stridor.wav", 0.9, [](Synth &s, const Voices &) {
             const Breath fast{0.9, 1.1, 0.3};
             breathing(s, fast, {300, 1500, 0.4}, {200, 900, 0.3});
             // The stridor tone is placed in inspiration, unlike the expiratory wheezes.
             wheeze(s, fast, {0.1, 0.95, {850}, 0.35, 0.6, 0.05}, true);
             // The barking cough at the end.
             const double end = s.seconds();
             for (const double at : {end + 0.1, end + 0.65}) {
                 s.voiced(at, at + 0.25, 320, 650, 1400, 0.9);
                 s.breathNoise(at, at + 0.25, 300, 1500, 0.6);
             }
         }},
        {"stridor.wav", 0.9, [](Synth &s, const Voices &) {
             const Breath b{1.0, 1.3, 0.4};
             breathing(s, b, {300, 1500, 0.4}, {200, 900, 0.25});
             wheeze(s, b, {0.1, 0.95, {1000}, 0.45, 0.5, 0.03}, true);
         }},
        {"stridor2.wav", 0.9, [](Synth &s, const Voices &) {
             const Breath b{1.1, 1.2, 0.3};
             breathing(s, b, {300, 1500, 0.4}, {200, 900, 0.25});
             wheeze(s, b, {0.05, 0.95, {900, 1180}, 0.3, 0.5, 0.08}, true);
         }},
        {"gruntinga.wav", 0.9, [](Synth &s, const Voices &) {
             const Breath infant{0.45, 0.55, 0.2, 5};
             breathing(s, infant, {200, 1000, 0.3}, {200, 800, 0.2});
             // Each expiration opens with a 0.22 s voiced grunt starting at the turn.
             breathe(infant, [&](double, double turn) { s.voiced(turn, turn + 0.22, 280, 600, 1500, 0.8); });
         }},
        {"squawker.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             lateTone(s, Quiet, 600, 0.22, 0.45, 0.05);
         }},
        {"squawk.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             lateTone(s, Quiet, 380, 0.3, 0.45, 0.0);
         }},
        {"Pleural Friction Rub.wav", 0.85, [](Synth &s, const Voices &) { pleuralRub(s, Quiet, 220); }},
        {"PleuralRub.wav", 0.85, [](Synth &s, const Voices &) { pleuralRub(s, {1.2, 1.6, 0.5}, 180); }},
        // Voice sounds through the chest wall.
        {"Egophony E over Normal Lung.wav", 0.6, [](Synth &s, const Voices &v) { spoken(s, v.ee, 80, 350, 1.0); }},
        {"Egophony E over Consolidated Lung.wav", 0.9, [](Synth &s, const Voices &v) {
             // Over consolidated lung, the "ay" clip is mixed into a 450–2200 Hz band at gain 1.6.
             // The normal-lung recipe above uses "ee" in an 80–350 Hz band at gain 1.0.
             spoken(s, v.ay, 450, 2200, 1.6);
         }},
        {"Egophony.wav", 0.9, [](Synth &s, const Voices &v) {
             vesicular(s, Quiet);
             s.mix(v.ee, 0.4, 0.7, 80, 350);
             // Puts both versions in one recording: the low-band "ee" first, then the wide-band
             // "ay" in the second half.
             s.mix(v.ay, s.seconds() / 2 + 0.3, 1.6, 450, 2200);
         }},
        {"Bronchophony.wav", 0.9, [](Synth &s, const Voices &v) { spoken(s, v.ninetyNine, 150, 3000, 1.5); }},
        {"WhisperN.wav", 0.25, [](Synth &s, const Voices &v) { spoken(s, v.whisper, 80, 300, 0.6); }},
        {"WhisperA.wav", 0.9, [](Synth &s, const Voices &v) { spoken(s, v.whisper, 300, 3500, 2.0); }},
        // Hollow and squeaking sounds.
        {"Cavernous Amphorous Breath Sounds.wav", 0.85, [](Synth &s, const Voices &) {
             const Breath b{1.2, 1.7, 0.4};
             // Two narrow noise bands, 180–260 Hz and 360–420 Hz, are layered over the same
             // breaths with the same pause.
             breathing(s, b, {180, 260, 0.9}, {180, 260, 1.0}, 0.15);
             breathing(s, b, {360, 420, 0.5}, {360, 420, 0.6}, 0.15);
         }},
        {"BronchialLeakSqueak.wav", 0.85, [](Synth &s, const Voices &) {
             vesicular(s, Quiet);
             // The highest late tone of the list, at 1100 Hz, with the largest glide value, 0.25.
             lateTone(s, Quiet, 1100, 0.16, 0.4, 0.25);
         }},
    };
    return recipes;
}
