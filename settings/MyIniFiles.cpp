// The store's life: loading the file, saving it, and the section table.
#include "settings/MyIniFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/AtomicFile.h"
#include "settings/IniLines.h"
#include "settings/RegularFile.h"

namespace {

[[noreturn]] void ThrowReadError(int Line, std::string_view Text)
{
    std::string Message = "Read error MyINI in line" + std::to_string(Line) + ":";
    Message.append(Text);
    throw TMyIniReadError(Message);
}

// Reads the whole file; false when it cannot be opened. A read that fails
// later ends the content there; so does one of a folder, pipe, device or
// socket at once, the way a read of a folder fails.
bool ReadWholeFile(const std::string& FileName, std::string& Content)
{
    const TReadableFile File = OpenRegularFile(FileName);
    if (File.Special)
        return true;
    const int Fd = File.Fd;
    if (Fd < 0)
        return false;
    struct stat Info;
    const std::size_t Expected =
        fstat(Fd, &Info) == 0 && Info.st_size > 0 ? static_cast<std::size_t>(Info.st_size) : 0;
    // One read into the string for a regular file; more when it grew or
    // tells no size.
    std::size_t Have = 0;
    Content.resize(Expected + 1);
    for (;;) {
        if (Have == Content.size())
            Content.resize(Have + 65536);
        const ssize_t Got = read(Fd, &Content[Have], Content.size() - Have);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got <= 0)
            break;
        Have += static_cast<std::size_t>(Got);
    }
    Content.resize(Have);
    close(Fd);
    return true;
}

void AppendLine(std::string& Text, std::string_view Line)
{
    Text.append(Line).append(1, '\n');
}

}  // namespace

std::string_view NameText(const TShortName& Name)
{
    return std::string_view(Name.Text, Name.Length);
}

void SetName(TShortName& Name, std::string_view Text)
{
    Text = Text.substr(0, sizeof Name.Text);
    Name.Length = static_cast<uint8_t>(Text.size());
    std::memcpy(Name.Text, Text.data(), Text.size());
}

TMyIniFile::TMyIniFile(const std::string& FileName) : FileName(FileName)
{
    Load();
}

TMyIniFile::~TMyIniFile() noexcept(false)
{
    if (std::uncaught_exceptions() == 0) {
        UpdateFile();
        return;
    }
    // Already unwinding: a second exception would abort the program.
    try {
        UpdateFile();
    } catch (...) {
    }
}

void TMyIniFile::Load()
{
    struct stat Info;
    if (FileName.empty() || lstat(FileName.c_str(), &Info) != 0)
        return;
    std::string Content;
    try {
        if (!ReadWholeFile(FileName, Content))
            ThrowReadError(0, "");
    } catch (const std::bad_alloc&) {
        ThrowReadError(0, "");
    }
    int LineIndex = 0;
    std::string_view Line;
    try {
        // At most one stored line per line end, plus the last line.
        const std::size_t MostLines = 1 + static_cast<std::size_t>(std::count_if(
            Content.begin(), Content.end(), [](char c) { return c == '\n' || c == '\r'; }));
        Names.reserve(MostLines);
        Values.reserve(MostLines);
        SplitIniLines(Content, [&](int Index, std::string_view Raw) {
            LineIndex = Index;
            Line = TrimIni(Raw);
            const TIniLine Parsed = ClassifyIniLine(Line);
            switch (Parsed.Kind) {
            case TLineKind::lkSkip: break;
            // Past the last table entry nothing more is loaded.
            case TLineKind::lkHeader: return AddSection(Parsed.Key);
            case TLineKind::lkComment: StoreLine(std::string(Parsed.Key), std::string()); break;
            case TLineKind::lkJunk: StoreLine("; " + std::string(Parsed.Key), std::string()); break;
            case TLineKind::lkKey: StoreLine(std::string(Parsed.Key), std::string(Parsed.Value)); break;
            }
            return true;
        });
    } catch (const std::bad_alloc&) {
        ThrowReadError(LineIndex, Line);
    }
}

void TMyIniFile::StoreLine(std::string Key, std::string Value)
{
    Names.push_back(std::move(Key));
    Values.push_back(std::move(Value));
}

bool TMyIniFile::AddSection(std::string_view Name)
{
    if (SectionCount >= MaxIniSections)
        return false;
    TSections& Entry = Sections[SectionCount++];
    SetName(Entry.Name, Name);
    Entry.FirstLine = static_cast<int32_t>(Names.size());
    return true;
}

void TMyIniFile::ForgetLookups()
{
    LastSection = TShortName{};
    LastSectionIndex = 0;
    LastLine = 0;
}

std::string TMyIniFile::SavedText() const
{
    std::string Text;
    for (int32_t i = 0; i < SectionCount; ++i) {
        const std::string_view Name = NameText(Sections[i].Name);
        const int32_t First = Sections[i].FirstLine;
        const int32_t Last = SectionEnd(i);
        if (Name.empty() || First > Last)
            continue;
        Text.append(1, '[').append(Name);
        AppendLine(Text, "]");
        for (int32_t j = First; j <= Last; ++j) {
            if (!Names[j].empty() && Names[j][0] == ';') {
                AppendLine(Text, Names[j]);
            } else {
                Text.append(Names[j]).append(1, '=');
                AppendLine(Text, Values[j]);
            }
        }
        if (WriteEndMarkers) {
            Text.append("; end of ");
            AppendLine(Text, Name);
        }
        AppendLine(Text, "");
    }
    return Text;
}

void TMyIniFile::UpdateFile()
{
    if (FileName.empty() || !Modified)
        return;
    Modified = false;
    const std::string Why = ReplaceFileContent(FileName, SavedText());
    if (Why.empty())
        return;
    // The message stays the bare one; the reason rides along nested in it.
    try {
        throw std::runtime_error(Why);
    } catch (const std::runtime_error&) {
        std::throw_with_nested(TMyIniCreateError("Unable to create file \"" + FileName + "\""));
    }
}

std::string SaveFailureReason(const std::exception& Error)
{
    try {
        std::rethrow_if_nested(Error);
    } catch (const std::exception& Cause) {
        return Cause.what();
    }
    return std::string();
}
