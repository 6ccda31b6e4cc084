// Loads arbitrary bytes as a settings file, writes one key, saves, and checks
// that the saved file loads back to the same sections and lines, and that a
// second save writes the same bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "settings/IniNumbers.h"
#include "settings/MyIniFiles.h"

namespace {

// A plain copy of one section, compared by its name and by its name-value lines in order.
struct TSectionCopy {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Lines;
    bool operator==(const TSectionCopy& Other) const
    {
        return Name == Other.Name && Lines == Other.Lines;
    }
};
using TStoreCopy = std::vector<TSectionCopy>;

// The sections of the store; with OnlySaved, those a save writes (a name and
// at least one line).
TStoreCopy CopyStore(const TMyIniFile& Ini, bool OnlySaved)
{
    TStoreCopy Copy;
    for (int32_t i = 0; i < Ini.SectionCount; ++i) {
        TSectionCopy Section{std::string(NameText(Ini.Sections[i].Name)), {}};
        // Section i's lines run from its FirstLine to SectionEnd(i) inclusive, as indexes into
        // Names and Values.
        for (int32_t j = Ini.Sections[i].FirstLine; j <= Ini.SectionEnd(i); ++j)
            Section.Lines.emplace_back(Ini.Names[j], Ini.Values[j]);
        // With OnlySaved, sections without a name or without lines are dropped, because a save
        // does not write them.
        if (!OnlySaved || (!Section.Name.empty() && !Section.Lines.empty()))
            Copy.push_back(std::move(Section));
    }
    return Copy;
}

void Require(bool Holds, const char* What)
{
    if (!Holds) {
        std::fprintf(stderr, "settings_fuzz: %s\n", What);
        std::abort();
    }
}

void CheckModel(const TMyIniFile& Ini)
{
    Require(Ini.Names.size() == Ini.Values.size(), "Names and Values differ in length");
    Require(Ini.SectionCount >= 0 && Ini.SectionCount <= MaxIniSections, "section count out of range");
    // FirstLine must never decrease from one section to the next and may equal Names.size() for an
    // empty last section.
    int32_t Previous = 0;
    for (int32_t i = 0; i < Ini.SectionCount; ++i) {
        const int32_t First = Ini.Sections[i].FirstLine;
        Require(First >= Previous && First <= static_cast<int32_t>(Ini.Names.size()),
                "FirstLine out of order");
        Previous = First;
    }
}

const char* const FileNames[] = {"source.cfg", "saved.cfg", "again.cfg"};

// A function-local static, so the name can still be read by the atexit handler; it stays empty
// until Folder creates the folder.
std::string& FolderName()
{
    static std::string Name;
    return Name;
}

void RemoveFolder()
{
    // Files that were never written make unlink fail, and that result is not checked.
    for (const char* File : FileNames)
        unlink((FolderName() + "/" + File).c_str());
    rmdir(FolderName().c_str());
}

// Tmpfs when there is one: the save flushes every file it writes.
const std::string& Folder()
{
    if (FolderName().empty()) {
        std::string Pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        Pattern += "/settings_fuzz.XXXXXX";
        // mkdtemp fills in the XXXXXX in place, which is why the writable buffer of Pattern is
        // passed.
        Require(mkdtemp(Pattern.data()) != nullptr, "no temporary folder");
        FolderName() = Pattern;
        // Registered only once, when the folder is first made.
        std::atexit(RemoveFolder);
    }
    return FolderName();
}

std::string FileBytes(const std::string& Name)
{
    std::ifstream In(Name, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

void ConvertEveryValue(const TMyIniFile& Ini)
{
    // The conversions run only to see whether they throw; the conversion error is expected, and
    // any other exception escapes and ends the run.
    for (const std::string& Value : Ini.Values) {
        try {
            IniTextToInteger(Value);
        } catch (const TMyIniConvertError&) {
        }
        try {
            IniTextToFloat(Value);
        } catch (const TMyIniConvertError&) {
        }
    }
}

// Fifteen digits of a value next to the largest double can read back as an
// infinity, so the check stops short of that end of the range.
void CheckFloatText(double Number)
{
    if (!std::isfinite(Number) || std::fabs(Number) > 1e300)
        return;
    const double Back = IniTextToFloat(IniFloatToText(Number));
    // An absolute slack plus a relative one: for 1e6 that allows 0.5e-8 + 1e-8 = 1.5e-8.
    const double Allowed = 0.5e-8 + std::fabs(Number) * 1e-14;
    Require(std::fabs(Back - Number) <= Allowed, "float text does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FuzzedDataProvider Input(Data, Size);
    // The input is split into a section of up to 80 characters, a key of up to 40, a value of up
    // to 300, a double, and the rest as the file's bytes.
    const std::string Section = Input.ConsumeRandomLengthString(80);
    const std::string Key = Input.ConsumeRandomLengthString(40);
    const std::string Value = Input.ConsumeRandomLengthString(300);
    const double Number = Input.ConsumeFloatingPoint<double>();
    const std::string Content = Input.ConsumeRemainingBytesAsString();

    const std::string Source = Folder() + "/" + FileNames[0];
    const std::string Saved = Folder() + "/" + FileNames[1];
    const std::string Again = Folder() + "/" + FileNames[2];
    // The temporary stream is flushed and closed at the end of this statement, before anything
    // loads the file.
    std::ofstream(Source, std::ios::binary | std::ios::trunc) << Content;
    CheckFloatText(Number);

    TStoreCopy Expected;
    {
        TMyIniFile Ini(Source);
        CheckModel(Ini);
        ConvertEveryValue(Ini);
        Ini.WriteString(Section, Key, Value);
        // The fuzzed value also serves as a second key, so odd key text gets exercised.
        Ini.WriteFloat(Section, Value, Number);
        CheckModel(Ini);
        Expected = CopyStore(Ini, true);
        // Points the store at Saved and marks it modified before it leaves scope; the next block
        // then reads Saved back.
        Ini.FileName = Saved;
        Ini.Modified = true;
    }
    {
        TMyIniFile Ini(Saved);
        CheckModel(Ini);
        // The reload is copied in full yet must match the saved-only copy, so no unnamed or empty
        // section may come back.
        Require(CopyStore(Ini, false) == Expected, "saved file loads back differently");
        Require(Ini.SectionCount == 0 || Ini.Sections[0].FirstLine == 0, "lines before the first section");
        Ini.FileName = Again;
        Ini.Modified = true;
    }
    // A second save of the reloaded store must reproduce the first file byte for byte.
    Require(FileBytes(Saved) == FileBytes(Again), "a second save writes other bytes");
    return 0;
}
