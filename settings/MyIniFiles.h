// The settings store: an INI-style text file held in memory. The constructor
// loads the file, reads and writes work on the copy, and the destructor
// writes it back when something was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "settings/MyIniErrors.h"

using TStringList = std::vector<std::string>;

// Most sections one store holds. The loader ignores every header past the
// last entry together with the lines under it, and WriteString ignores a
// write that would need another section.
constexpr int MaxIniSections = 1000;

// A section name of at most 64 bytes, length first.
struct TShortName {
    uint8_t Length;
    char Text[64];
};
static_assert(sizeof(TShortName) == 65, "TShortName is a length byte and 64 characters");

// One section: its name and the index in Names of its first line.
struct TSections {
    TShortName Name;
    int32_t FirstLine;
};
static_assert(offsetof(TSections, FirstLine) == 68, "FirstLine follows the name, aligned");
static_assert(sizeof(TSections) == 72, "TSections layout");

std::string_view NameText(const TShortName& Name);
// Stores the first 64 characters of Text.
void SetName(TShortName& Name, std::string_view Text);

// Why a save failed, as the system or the replace routine said it, for a
// TMyIniCreateError raised by UpdateFile; empty for any other error.
std::string SaveFailureReason(const std::exception& Error);

class TMyIniFile {
public:
    // Loads FileName; a missing file gives an empty store. Throws
    // TMyIniReadError when the file exists but cannot be read.
    explicit TMyIniFile(const std::string& FileName);
    // Saves when something was written (see UpdateFile), so it may throw
    // TMyIniCreateError; while another exception unwinds, a failed save is
    // dropped instead.
    ~TMyIniFile() noexcept(false);
    TMyIniFile(const TMyIniFile&) = delete;
    TMyIniFile& operator=(const TMyIniFile&) = delete;

    // Writes the store to FileName when it is not empty and Modified is set:
    // a temporary file in the same folder, flushed, then renamed over the
    // old one (see ReplaceFileContent). Throws TMyIniCreateError, with the
    // reason nested in it (SaveFailureReason); the old file then stays whole.
    void UpdateFile();

    // Lookups; -1 when missing.
    int32_t FindSection(const std::string& Section);
    bool SectionExists(const std::string& Section);
    int32_t SectionEnd(int32_t Index) const;
    int32_t FindKey(const std::string& Section, const std::string& Key);

    // Reads; a missing section or key gives the default.
    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default);
    char ReadChar(const std::string& Section, const std::string& Key, char Default);
    int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default);
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default);
    double ReadFloat(const std::string& Section, const std::string& Key, double Default);

    // Writes; a missing section or key is created. A key, value or new
    // section name that the file could not carry back unchanged (line
    // breaks, blanks at the ends, "=" in the key, ...) is not stored.
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    void WriteChar(const std::string& Section, const std::string& Key, char Value);
    void WriteInteger(const std::string& Section, const std::string& Key, int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Key, bool Value);
    void WriteFloat(const std::string& Section, const std::string& Key, double Value);

    // Listings into the caller's list, which is emptied first. Lines with
    // an empty value (comments among them) are left out.
    void ReadSection(const std::string& Section, TStringList& Strings);
    void ReadSections(TStringList& Strings) const;
    void ReadSectionValues(const std::string& Section, TStringList& Strings);
    void ReadSectionValuesOnly(const std::string& Section, TStringList& Strings);

    // Edits of the in-memory lines.
    void EraseSection(const std::string& Section);
    void Clear();
    void DeleteKey(const std::string& Section, const std::string& Key);

    // The store's state; read it freely, change it only through the methods
    // (the two options excepted).
    std::string FileName;
    TStringList Names;   // key, or the whole text of a comment line
    TStringList Values;  // parallel to Names; empty for a comment line
    TSections Sections[MaxIniSections]{};
    int32_t SectionCount = 0;
    bool Modified = false;
    bool WriteEndMarkers = false;  // option: "; end of <name>" after each saved section
    TShortName LastSection{};      // section cache: name of the last section found
    int32_t LastSectionIndex = 0;
    int32_t LastLine = 0;          // key-search hint
    bool AppendKeys = false;       // option: writes add a line without looking for the key

private:
    void Load();
    void StoreLine(std::string Key, std::string Value);
    bool AddSection(std::string_view Name);
    void ForgetLookups();
    template <typename F>
    void ListSection(const std::string& Section, TStringList& Strings, F&& Entry);
    std::string SavedText() const;
};
