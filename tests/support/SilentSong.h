// Songs for the music tests: silence encoded to Ogg Vorbis by oggenc
// (vorbis-tools), since the playlist takes only .ogg and .mp3 names.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <vector>

// A 16-bit stereo WAV of Milliseconds of silence at 22050 Hz.
inline void WriteSilentWav(const std::string &Path, int Milliseconds) {
    const uint32_t rate = 22050;
    const uint32_t frames = static_cast<uint32_t>(uint64_t(rate) * static_cast<uint64_t>(Milliseconds) / 1000);
    const uint32_t bytes = frames * 4;
    std::ofstream f(Path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    f.write("RIFF", 4); u32(36 + bytes); f.write("WAVEfmt ", 8); u32(16);
    u16(1); u16(2); u32(rate); u32(rate * 4); u16(4); u16(16);
    f.write("data", 4); u32(bytes);
    const std::vector<char> silence(bytes, 0);
    f.write(silence.data(), bytes);
}

// Writes the Ogg song Path; false when oggenc failed.
inline bool WriteSilentSong(const std::string &Path, int Milliseconds) {
    const std::string wav = Path + ".wav";
    WriteSilentWav(wav, Milliseconds);
    const bool made = std::system(("oggenc -Q -o '" + Path + "' '" + wav + "'").c_str()) == 0;
    std::remove(wav.c_str());
    return made;
}
