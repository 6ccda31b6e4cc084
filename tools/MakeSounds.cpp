// Synthesises the five sound effects as 22050 Hz, 16-bit mono WAV files:
//   zantro_make_sounds FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979;

using TVoice = std::function<double(double T)>; // seconds in, -1..1 out

// Voice is called at each sample's time i / Rate. The sample count is Seconds * Rate truncated, so
// 0.12 s gives 2646 samples. The result is clamped to -1..1 and scaled by 30000, below the int16
// limit, so a voice that sums past 1 is cut flat rather than wrapping.
std::vector<int16_t> Render(double Seconds, const TVoice &Voice) {
    std::vector<int16_t> out(static_cast<size_t>(Seconds * Rate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double v = std::clamp(Voice(double(i) / Rate), -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 30000));
    }
    return out;
}

// Writes low byte first, the little-endian order that RIFF uses.
void Put32(std::FILE *f, uint32_t v) { for (int i = 0; i < 4; ++i) std::fputc(int(v >> (8 * i)) & 0xFF, f); }
void Put16(std::FILE *f, uint16_t v) { std::fputc(v & 0xFF, f); std::fputc(v >> 8, f); }

bool WriteWav(const std::string &Path, const std::vector<int16_t> &Samples) {
    std::FILE *f = std::fopen(Path.c_str(), "wb");
    if (!f)
        return false;
    // Each 16-bit sample takes two bytes. The RIFF size of 36 + bytes counts the whole file after
    // the first 8 header bytes.
    const uint32_t bytes = static_cast<uint32_t>(Samples.size() * 2);
    std::fputs("RIFF", f); Put32(f, 36 + bytes); std::fputs("WAVEfmt ", f);
    // The fmt chunk holds its size 16, PCM format 1, one channel, the rate, a byte rate of Rate *
    // 2, a block alignment of 2 and 16 bits per sample.
    Put32(f, 16); Put16(f, 1); Put16(f, 1); Put32(f, Rate); Put32(f, Rate * 2); Put16(f, 2); Put16(f, 16);
    std::fputs("data", f); Put32(f, bytes);
    // Casting a negative sample to uint16 keeps its two's-complement bit pattern.
    for (int16_t s : Samples) Put16(f, static_cast<uint16_t>(s));
    return std::fclose(f) == 0;
}

// Attack and exponential decay.
double Envelope(double T, double Attack, double Decay) {
    // Rises linearly from 0 to 1 over Attack seconds, then decays as exp(-T / Decay). With Attack
    // 0.003 and Decay 0.03, T = 0.03 gives 1 * e^-1, about 0.37.
    return (T < Attack ? T / Attack : 1.0) * std::exp(-T / Decay);
}

// A little noise, the same on every build.
double Noise(double T) {
    // The hash works on the sample index in 32-bit unsigned arithmetic, so each sample's value
    // never varies between builds. The result runs from -1 to just under 1.
    uint32_t x = static_cast<uint32_t>(T * Rate) * 2654435761u;
    x ^= x >> 13; x *= 0x5bd1e995u; x ^= x >> 15;
    return (x & 0xFFFF) / 32768.0 - 1.0;
}

// A shot: a soft rising "pop".
double Step(double t) {
    // The frequency rises linearly from 380 Hz at t = 0 to 1280 Hz at 0.09 s.
    const double f = 380 + 900 * t / 0.09;
    return 0.8 * Envelope(t, 0.003, 0.03) * std::sin(2 * Pi * f * t) + 0.15 * Envelope(t, 0.001, 0.006) * Noise(t);
}

// A group vanishes: a bright falling arpeggio with shimmer.
double Kill(double t) {
    const double notes[4] = {1568, 1319, 1047, 784};
    double v = 0;
    for (int i = 0; i < 4; ++i) {
        // Each note starts 0.055 s after the one before it, the last at 0.165 s, and s > 0 keeps a
        // note silent until it starts. A partial at 2.01 times each note's frequency adds the
        // shimmer.
        const double s = t - i * 0.055;
        if (s > 0)
            v += 0.34 * Envelope(s, 0.002, 0.09) * (std::sin(2 * Pi * notes[i] * s) + 0.3 * std::sin(2 * Pi * notes[i] * 2.01 * s));
    }
    return v;
}

// A refused shot: two low, buzzy bumps.
double NoStep(double t) {
    // The first bump covers 0 to 0.09 s. From 0.09 to 0.11 s, s is negative and the sound is
    // silent. The second bump starts at 0.11 s with the envelope restarting from s = 0.
    const double s = t < 0.09 ? t : t - 0.11;
    if (s < 0) return 0;
    // A 150 Hz sawtooth running -1..1, mixed with a 75 Hz sine.
    const double saw = 2 * std::fmod(150 * s, 1.0) - 1;
    return 0.5 * Envelope(s, 0.004, 0.04) * (0.6 * saw + 0.4 * std::sin(2 * Pi * 75 * s));
}

// The menu: a short, high tick.
double Menu(double t) {
    return 0.6 * Envelope(t, 0.001, 0.012) * std::sin(2 * Pi * 2200 * t) + 0.2 * Envelope(t, 0.0005, 0.003) * Noise(t);
}

// An undo: a falling "whoop", the shot played backwards in spirit.
double Undo(double t) {
    // The phase's derivative gives a frequency of 900 - 5200 t Hz, so 900 Hz at the start and 380
    // Hz at 0.1 s. The (1 - t / 0.2) factor fades the sound to zero at 0.2 s, the length main
    // gives it.
    const double phase = 2 * Pi * (900 * t - 2600 * t * t);
    return 0.7 * Envelope(t, 0.01, 0.07) * std::sin(phase) * (1 - t / 0.2);
}
} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The slash is always appended. The folder must already exist, since nothing here creates it.
    const std::string dir = std::string(argv[1]) + "/";
    const struct { const char *File; double Seconds; TVoice Voice; } effects[] = {
        {"sndStep.wav", 0.12, Step}, {"sndKill.wav", 0.42, Kill}, {"sndNoStep.wav", 0.24, NoStep},
        {"sndMenu.wav", 0.05, Menu}, {"sndUndo.wav", 0.2, Undo},
    };
    // Stops at the first file that cannot be written; files written before it stay on disk.
    for (const auto &e : effects)
        if (!WriteWav(dir + e.File, Render(e.Seconds, e.Voice))) {
            std::fprintf(stderr, "Cannot write %s%s\n", dir.c_str(), e.File);
            return 1;
        }
    return 0;
}
