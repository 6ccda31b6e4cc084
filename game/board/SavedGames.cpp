/*
 * Saves and loads a game as a fixed 659-byte image: four little-endian int32 counters, three
 * preview colours, the 240-byte queue image, then the 400-byte board image. SaveGame encodes the
 * current state and replaces the file as a whole. LoadGame reads at most one byte more than a save
 * holds and refuses a wrong size or any out-of-range field before ApplyImage writes the game
 * state, so a refused file leaves the running game untouched. SaveInfo reads only the 12-byte head
 * to build a menu line. All failures are printed to standard output.
 */
#include "game/board/SavedGames.h"

#include "game/board/GameState.h"
#include "settings/AtomicFile.h"
#include "settings/RegularFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

constexpr int OffsetLevel = 0;
constexpr int OffsetRest = 4;
constexpr int OffsetStep = 8;
constexpr int OffsetColors = 12;
constexpr int OffsetNext = 16;
// 16 bytes of counters plus the three preview colours.
constexpr int OffsetOutside = 19;
constexpr int OffsetInside = OffsetOutside + static_cast<int>(sizeof(TOutsideBlocks));
static_assert(OffsetInside == 259, "board image follows the queues");
static_assert(OffsetInside + sizeof(TInsideBlocks) == SaveFileSize, "the board image ends the file");

// Slot 3 gives "save/3.sav", relative to the working directory.
std::string SaveFilePath(int32_t Slot) { return "save/" + std::to_string(Slot) + ".sav"; }

// Little-endian whatever the host order: 258 is stored as bytes 02 01 00 00.
static void PutInt(uint8_t *At, int32_t Value) {
    const uint32_t v = static_cast<uint32_t>(Value);
    for (int i = 0; i < 4; ++i)
        At[i] = static_cast<uint8_t>(v >> (8 * i));
}

static int32_t GetInt(const uint8_t *At) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(At[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

static void ReportFailure(const std::string &What, const std::string &Path, const char *Why) {
    std::cout << What << " \"" << Path << "\": " << Why << std::endl;
}

// Reads up to Size bytes; the count read, or -1 on an error.
static long ReadUpTo(int Fd, uint8_t *Into, long Size) {
    long got = 0;
    while (got < Size) {
        const ssize_t n = read(Fd, Into + got, static_cast<size_t>(Size - got));
        // A read interrupted by a signal is retried and is not treated as an error.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // End of file ends the loop early, so a short file returns fewer than Size bytes.
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

static void EncodeGame(uint8_t *Image) {
    PutInt(Image + OffsetLevel, Level);
    PutInt(Image + OffsetRest, Rest);
    PutInt(Image + OffsetStep, Step);
    PutInt(Image + OffsetColors, Colors);
    // Only NextColors[1..3] are saved; index 0 is unused.
    std::memcpy(Image + OffsetNext, &NextColors[1], 3);
    // Raw struct bytes, Frame values included; the layout is fixed by the static_asserts in
    // GameState.h.
    std::memcpy(Image + OffsetOutside, Outside, sizeof *Outside);
    std::memcpy(Image + OffsetInside, Inside, sizeof *Inside);
}

// Replaces Path with Image so that a failure never leaves a half-written
// save, then flushes the card.
static bool WriteReplacing(const std::string &Path, const uint8_t *Image) {
    const std::string why =
        ReplaceFileContent(Path, std::string_view(reinterpret_cast<const char *>(Image), SaveFileSize));
    if (!why.empty()) {
        ReportFailure("Unable to create file", Path, why.c_str());
        return false;
    }
    sync();
    return true;
}

bool SaveGame(int32_t Slot) {
    uint8_t image[SaveFileSize];
    EncodeGame(image);
    return WriteReplacing(SaveFilePath(Slot), image);
}

// The highest level and step count a save may hold: far above any game
// played, and low enough that play from there never overflows them.
constexpr int32_t MaxCounter = 1000000000;

// A colour is an index below Count: with 5 colours only 0 to 4 pass.
static bool ColorInPlay(uint8_t Color, int32_t Count) { return Color < Count; }

static bool IsFlag(uint8_t Value) { return Value <= 1; }

// Why the image cannot be a game this program wrote, or nullptr when it can.
static const char *ImageFault(const uint8_t *Image) {
    const int32_t level = GetInt(Image + OffsetLevel);
    const int32_t rest = GetInt(Image + OffsetRest);
    const int32_t step = GetInt(Image + OffsetStep);
    const int32_t colors = GetInt(Image + OffsetColors);
    if (level < 1)
        return "level below 1";
    if (level > MaxCounter)
        return "level too high";
    if (rest < 0 || rest > 100)
        return "block count out of range";
    if (step < 0)
        return "negative step count";
    if (step > MaxCounter)
        return "step count too high";
    if (colors < 1 || colors > 10)
        return "colour count out of range";
    for (int i = 0; i < 3; ++i)
        if (!ColorInPlay(Image[OffsetNext + i], colors))
            return "preview colour out of range";
    // Copied into local structs so the image can be walked with the same layout that ApplyImage
    // will copy.
    TOutsideBlocks queues;
    std::memcpy(&queues, Image + OffsetOutside, sizeof queues);
    for (const auto &side : queues.Slots)
        for (const auto &lane : side)
            for (const TOutsideBlock &slot : lane)
                if (!ColorInPlay(slot.Color, colors))
                    return "queue colour out of range";
    TInsideBlocks board;
    std::memcpy(&board, Image + OffsetInside, sizeof board);
    for (const auto &column : board.Cells)
        for (const TInsideBlock &cell : column) {
            if (cell.Motion > 4)
                return "motion code out of range";
            if (!IsFlag(cell.Empty) || !IsFlag(cell.Changed))
                return "cell flag out of range";
            // The colour of an empty cell is stale, so it is not checked.
            if (!cell.Empty && !ColorInPlay(cell.Color, colors))
                return "block colour out of range";
        }
    return nullptr;
}

static void ApplyImage(const uint8_t *Image) {
    Level = GetInt(Image + OffsetLevel);
    Rest = GetInt(Image + OffsetRest);
    Step = GetInt(Image + OffsetStep);
    Colors = GetInt(Image + OffsetColors);
    std::memcpy(&NextColors[1], Image + OffsetNext, 3);
    std::memcpy(Outside, Image + OffsetOutside, sizeof *Outside);
    std::memcpy(Inside, Image + OffsetInside, sizeof *Inside);
    // Saved glow frames are dropped; AnimateSelection rebuilds the glow from the cursor.
    for (auto &side : Outside->Slots)
        for (auto &lane : side)
            for (TOutsideBlock &slot : lane)
                slot.Frame = 0;
}

// Reads the whole file; one byte more than a save holds tells a long file.
// A pipe, device, socket or folder in its place is not read at all.
static long ReadFile(const std::string &Path, uint8_t *Into, long Size) {
    const TReadableFile file = OpenRegularFile(Path);
    const int fd = file.Fd;
    if (fd < 0) {
        ReportFailure("Unable to open file", Path, file.Why.c_str());
        return -1;
    }
    const long got = ReadUpTo(fd, Into, Size);
    // errno still holds the failing read's error here, since close comes after.
    if (got < 0)
        ReportFailure("Unable to read file", Path, std::strerror(errno));
    close(fd);
    return got;
}

bool LoadGame(int32_t Slot) {
    const std::string path = SaveFilePath(Slot);
    // One byte larger than a save, so a file of 660 bytes or more reads 660 bytes and fails the
    // size test.
    uint8_t buffer[SaveFileSize + 1];
    const long got = ReadFile(path, buffer, sizeof buffer);
    if (got < 0)
        return false;
    // A short file and a long file are refused alike.
    if (got != SaveFileSize) {
        ReportFailure("Refused save file", path, "not 659 bytes long");
        return false;
    }
    if (const char *fault = ImageFault(buffer)) {
        ReportFailure("Refused save file", path, fault);
        return false;
    }
    // Runs only after ImageFault has passed every field.
    ApplyImage(buffer);
    return true;
}

std::string SaveInfo(const std::string &FileName) {
    // Enough for the level and the step count; the block count between them is read but not shown.
    uint8_t head[12];
    const long got = ReadFile("save/" + FileName, head, sizeof head);
    // The image is not checked here. A missing or short file shows "?"; for example, "2.sav"
    // holding level 7, step 40 gives "2. Level 7, Step 40".
    const std::string level = got >= 4 ? std::to_string(GetInt(head + OffsetLevel)) : "?";
    const std::string step = got >= 12 ? std::to_string(GetInt(head + OffsetStep)) : "?";
    return FileName.substr(0, 1) + ". Level " + level + ", Step " + step;
}
