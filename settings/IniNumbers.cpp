#include "settings/IniNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "settings/IniLines.h"
#include "settings/MyIniErrors.h"

namespace {

// Longest text either conversion accepts.
constexpr std::size_t NumberTextMax = 255;

[[noreturn]] void ThrowInvalid(std::string_view Text, const char* What)
{
    std::string Message;
    Message.append(1, '"').append(Text).append("\" is an invalid ").append(What);
    throw TMyIniConvertError(Message);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int DigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

// Reads the base prefix at Pos; returns the base and moves Pos past it.
unsigned TakeBasePrefix(std::string_view Text, std::size_t& Pos)
{
    if (Pos < Text.size()) {
        switch (Text[Pos]) {
        case '$': ++Pos; return 16;
        case '%': ++Pos; return 2;
        case '&': ++Pos; return 8;
        case '0':
            if (Pos + 1 < Text.size() && (Text[Pos + 1] == 'x' || Text[Pos + 1] == 'X')) {
                Pos += 2;
                return 16;
            }
            break;
        default: break;
        }
    }
    return 10;
}

// Length of the run of digits at Pos.
std::size_t DigitRun(std::string_view Text, std::size_t Pos)
{
    std::size_t End = Pos;
    while (End < Text.size() && IsDigit(Text[End]))
        ++End;
    return End - Pos;
}

// Matches: sign? digits? ("." digits?)? with a digit on either side of the
// point, then (e|E sign? digits)?, and nothing else.
bool IsFloatText(std::string_view Text)
{
    std::size_t Pos = 0;
    if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-'))
        ++Pos;
    std::size_t Mantissa = DigitRun(Text, Pos);
    Pos += Mantissa;
    if (Pos < Text.size() && Text[Pos] == '.') {
        const std::size_t Fraction = DigitRun(Text, Pos + 1);
        Pos += 1 + Fraction;
        Mantissa += Fraction;
    }
    if (Mantissa == 0)
        return false;
    if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
        ++Pos;
        if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-'))
            ++Pos;
        const std::size_t Exponent = DigitRun(Text, Pos);
        if (Exponent == 0)
            return false;
        Pos += Exponent;
    }
    return Pos == Text.size();
}

// The decimal point of the conversion never follows the user's locale.
locale_t ClassicLocale()
{
    static const locale_t Classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return Classic;
}

// Exact decimal digits of a positive finite value: Digits[0] is the digit at
// the place 10^Exponent. A double has fewer than 770 significant digits.
void ExactDigits(double Magnitude, std::string& Digits, int& Exponent)
{
    char Buffer[800];
    std::snprintf(Buffer, sizeof Buffer, "%.770e", Magnitude);
    const std::string_view Text(Buffer);
    const std::size_t E = Text.find('e');
    Digits.assign(1, Text[0]);
    Digits.append(Text.substr(2, E - 2));
    Exponent = std::atoi(Buffer + E + 1);
}

// Keeps Keep digits, rounding halves away from zero on the next digit; a
// carry past the first digit raises Exponent.
void RoundDigits(std::string& Digits, int& Exponent, int Keep)
{
    if (Keep < 0) {
        Digits.clear();
        return;
    }
    const bool Up = static_cast<std::size_t>(Keep) < Digits.size() && Digits[Keep] >= '5';
    Digits.resize(static_cast<std::size_t>(Keep));
    if (!Up)
        return;
    int i = Keep - 1;
    while (i >= 0 && Digits[i] == '9')
        Digits[i--] = '0';
    if (i >= 0) {
        ++Digits[i];
    } else {
        Digits.insert(Digits.begin(), '1');
        ++Exponent;
    }
}

char DigitAt(const std::string& Digits, int Index)
{
    return Index >= 0 && static_cast<std::size_t>(Index) < Digits.size() ? Digits[Index] : '0';
}

bool AllZero(const std::string& Digits)
{
    return Digits.find_first_not_of('0') == std::string::npos;
}

constexpr int FloatDecimals = 8;
constexpr int FloatPrecision = 15;
// From this decimal exponent on, the exponent form is written.
constexpr int FixedExponentMax = 35;

}  // namespace

int32_t IniTextToInteger(std::string_view Text)
{
    if (Text.size() > NumberTextMax)
        ThrowInvalid(Text, "integer");
    std::size_t Pos = 0;
    while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t'))
        ++Pos;
    bool Negative = false;
    if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-'))
        Negative = Text[Pos++] == '-';
    const unsigned Base = TakeBasePrefix(Text, Pos);
    while (Pos + 1 < Text.size() && Text[Pos] == '0')
        ++Pos;
    if (Pos == Text.size())
        ThrowInvalid(Text, "integer");
    const uint64_t Limit = Base == 10 ? (Negative ? 2147483648u : 2147483647u) : 4294967295u;
    uint64_t Magnitude = 0;
    for (; Pos < Text.size(); ++Pos) {
        const int Digit = DigitValue(Text[Pos]);
        if (Digit >= static_cast<int>(Base))
            ThrowInvalid(Text, "integer");
        Magnitude = Magnitude * Base + static_cast<uint64_t>(Digit);
        if (Magnitude > Limit)
            ThrowInvalid(Text, "integer");
    }
    // Other bases give a 32-bit pattern, so "$FFFFFFFF" is -1.
    uint32_t Pattern = static_cast<uint32_t>(Magnitude);
    if (Negative)
        Pattern = 0u - Pattern;
    return static_cast<int32_t>(Pattern);
}

double IniTextToFloat(std::string_view Text)
{
    const std::size_t Nul = Text.find('\0');
    if (Nul != std::string_view::npos)
        Text = Text.substr(0, Nul);
    Text = TrimIni(Text);
    if (Text.size() > NumberTextMax || !IsFloatText(Text))
        ThrowInvalid(Text, "float");
    const std::string Copy(Text);
    return strtod_l(Copy.c_str(), nullptr, ClassicLocale());
}

std::string IniIntegerToText(int32_t Value)
{
    return std::to_string(Value);
}

std::string IniFloatToText(double Value)
{
    if (std::isnan(Value))
        return "Nan";
    if (std::isinf(Value))
        return Value > 0 ? "+Inf" : "-Inf";
    std::string Text = std::signbit(Value) ? "-" : "";
    std::string Digits;
    int Exponent = 0;
    if (Value != 0) {
        ExactDigits(std::fabs(Value), Digits, Exponent);
        // Round at the eighth decimal or the fifteenth significant digit,
        // whichever comes first.
        const int Keep = std::min(FloatPrecision, Exponent + 1 + FloatDecimals);
        RoundDigits(Digits, Exponent, Keep);
    }
    if (Digits.empty() || AllZero(Digits)) {
        Digits.clear();
        Exponent = 0;
    }
    if (Exponent > FixedExponentMax) {
        Text.append(1, Digits[0]).append(1, '.');
        for (int i = 1; i < FloatPrecision; ++i)
            Text.append(1, DigitAt(Digits, i));
        char Power[16];
        std::snprintf(Power, sizeof Power, "E+%03d", Exponent);
        return Text.append(Power);
    }
    if (Exponent < 0 || Digits.empty())
        Text.append(1, '0');
    for (int i = 0; i <= Exponent && !Digits.empty(); ++i)
        Text.append(1, DigitAt(Digits, i));
    Text.append(1, '.');
    for (int k = 1; k <= FloatDecimals; ++k)
        Text.append(1, DigitAt(Digits, Exponent + k));
    return Text;
}
