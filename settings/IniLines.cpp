#include "settings/IniLines.h"

namespace {

bool IsIniBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

bool HasLineBreak(std::string_view Text)
{
    return Text.find_first_of("\r\n") != std::string_view::npos;
}

// Saved end-of-section comments hold this text; the loader drops such lines.
constexpr std::string_view EndMarker = "; end of";

}  // namespace

std::string_view TrimIni(std::string_view Text)
{
    std::size_t First = 0;
    std::size_t Last = Text.size();
    while (First < Last && IsIniBlank(Text[First]))
        ++First;
    while (Last > First && IsIniBlank(Text[Last - 1]))
        --Last;
    return Text.substr(First, Last - First);
}

TIniLine ClassifyIniLine(std::string_view Trimmed)
{
    if (Trimmed.empty() || Trimmed.find(EndMarker) != std::string_view::npos)
        return {TLineKind::lkSkip, {}, {}};
    if (Trimmed[0] == '[') {
        // The last character closes the header, whatever it is. The name is
        // trimmed again after the cut so that it reads back the same.
        const std::size_t Inner = Trimmed.size() >= 2 ? Trimmed.size() - 2 : 0;
        std::string_view Name = TrimIni(Trimmed.substr(1, Inner));
        Name = TrimIni(Name.substr(0, IniSectionNameMax));
        return {TLineKind::lkHeader, Name, {}};
    }
    if (Trimmed[0] == ';')
        return {TLineKind::lkComment, Trimmed, {}};
    const std::size_t Equals = Trimmed.find('=');
    if (Equals != std::string_view::npos) {
        const std::string_view Key = TrimIni(Trimmed.substr(0, Equals));
        const std::string_view Value = TrimIni(Trimmed.substr(Equals + 1, IniValueMax));
        return {TLineKind::lkKey, Key, Value};
    }
    // Junk becomes the comment "; " + line. A line starting with "end of"
    // would then look like an end marker and vanish at the next load, so it
    // is dropped now, as the end markers are.
    if (Trimmed.substr(0, 6) == "end of")
        return {TLineKind::lkSkip, {}, {}};
    return {TLineKind::lkJunk, Trimmed, {}};
}

bool IsStorableKeyLine(std::string_view Key, std::string_view Value)
{
    if (HasLineBreak(Key) || HasLineBreak(Value))
        return false;
    std::string Line;
    Line.reserve(Key.size() + 1 + Value.size());
    Line.append(Key).append(1, '=').append(Value);
    const TIniLine Back = ClassifyIniLine(TrimIni(Line));
    return Back.Kind == TLineKind::lkKey && Back.Key == Key && Back.Value == Value;
}

bool IsStorableSectionName(std::string_view Name)
{
    if (Name.empty() || Name.size() > IniSectionNameMax || HasLineBreak(Name))
        return false;
    std::string Header;
    Header.reserve(Name.size() + 2);
    Header.append(1, '[').append(Name).append(1, ']');
    const TIniLine Back = ClassifyIniLine(TrimIni(Header));
    return Back.Kind == TLineKind::lkHeader && Back.Key == Name;
}
