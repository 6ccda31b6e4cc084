// The integer and float conversions and the texts of the typed writes.
#include <cmath>
#include <limits>

#include "settings/IniNumbers.h"
#include "tests/settings/IniTestFiles.h"

// Prefixes pick the base: $, 0x and 0X for hex, % for binary and & for octal. Leading blanks are
// skipped, and leading zeros are allowed even in a 31-character text.
TEST(IniNumbers, IntegerTextsThatConvert)
{
    const struct {
        std::string Text;
        int32_t Value;
    } Cases[] = {
        {"120", 120}, {"+7", 7}, {"-5", -5}, {"$78", 120}, {"0x78", 120}, {"0X78", 120},
        {"%101", 5}, {"&17", 15}, {"007", 7}, {"0", 0}, {"-0", 0}, {" \t 42", 42},
        {"$ff", 255}, {"-$10", -16}, {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()}, {"$FFFFFFFF", -1},
        {"$80000000", std::numeric_limits<int32_t>::min()}, {"$000000000000FF", 255},
        {"0000000000000000000000000000001", 1},
    };
    // Hex texts fill all 32 bits, so $FFFFFFFF gives -1 and $80000000 gives the smallest int32.
    for (const auto& Case : Cases)
        EXPECT_EQ(IniTextToInteger(Case.Text), Case.Value) << Case.Text;
}

TEST(IniNumbers, IntegerTextsThatDoNot)
{
    // Rejected texts include decimals outside the int32 range, trailing blanks, a sign with
    // nothing or another sign after it, and digits outside the base (%102, &8, 0xg). Nine
    // significant hex digits, a decimal point or an exponent are rejected too.
    for (const std::string& Text : std::vector<std::string>{"2147483648", "-2147483649", "1.5", "12abc", "0x", "$", "", "-", "+", "42 ", "+-1", "%102",
          "&8", "$100000000", "0xg", "1e3", "\n1", std::string(256, '1')}) {
        try {
            IniTextToInteger(Text);
            ADD_FAILURE() << "converted: " << Text;
        } catch (const TMyIniConvertError& Error) {
            // The error text quotes the input as it was given.
            EXPECT_EQ(Error.what(), "\"" + Text + "\" is an invalid integer");
        }
    }
}

TEST(IniNumbers, FloatTextsThatConvert)
{
    const struct {
        std::string Text;
        double Value;
    } Cases[] = {
        {"1.5", 1.5}, {"-2.25E+2", -225}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000},
        {"  +3.25e-1 \t", 0.325}, {"7", 7}, {std::string("2.5\0junk", 8), 2.5}, {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL}, {"1e-400", 0},
    };
    // Blanks on both sides are skipped and text after an embedded NUL is ignored. Overflow gives
    // plus or minus HUGE_VAL, and underflow gives 0.
    for (const auto& Case : Cases)
        EXPECT_EQ(IniTextToFloat(Case.Text), Case.Value) << Case.Text;
}

TEST(IniNumbers, FloatTextsThatDoNot)
{
    // Rejected texts include a comma as the decimal mark, hex, a lone dot, exponents without
    // digits and the words inf and nan in any case.
    for (const std::string& Text : std::vector<std::string>{"1,5", ".", "", "e5", "1e", "1e+", "--1", "0x10", "inf", "Nan",
                                   "+Inf", "1.5.2", "1 5", "$5"}) {
        try {
            IniTextToFloat(Text);
            ADD_FAILURE() << "converted: " << Text;
        } catch (const TMyIniConvertError& Error) {
            EXPECT_EQ(Error.what(), "\"" + Text + "\" is an invalid float");
        }
    }
}

// Writes use eight decimals: 0.000000005 rounds up to 0.00000001, 0.0000000025 rounds down to
// zero, and -0 keeps its sign. 1e20 stays in fixed form, while 1e36 and -1.5e300 switch to 15
// significant digits with a three-digit exponent. 1234567890123456789 shows its first 15 digits,
// then zeros.
TEST(IniNumbers, FloatTextsOfTheWrites)
{
    const struct {
        double Value;
        std::string Text;
    } Cases[] = {
        {0.0, "0.00000000"},
        {-0.0, "-0.00000000"},
        {1.5, "1.50000000"},
        {0.05, "0.05000000"},
        {0.001234, "0.00123400"},
        {0.000000005, "0.00000001"},
        {0.0000000025, "0.00000000"},
        {-0.0000000001, "-0.00000000"},
        {9.999999999, "10.00000000"},
        {12345.678, "12345.67800000"},
        {-2.5, "-2.50000000"},
        {1e36, "1.00000000000000E+036"},
        {-1.5e300, "-1.50000000000000E+300"},
        {1234567890123.5, "1234567890123.50000000"},
        {1234567890123456789.0, "1234567890123460000.00000000"},
        {1e20, "100000000000000000000.00000000"},
        {NAN, "Nan"},
        {INFINITY, "+Inf"},
        {-INFINITY, "-Inf"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(IniFloatToText(Case.Value), Case.Text) << Case.Text;
}

TEST(IniNumbers, TypedWritesStoreTheirTexts)
{
    // The store starts from an empty name with no lines, and each write adds its line to section T
    // in order.
    TMyIniFile Ini("");
    Ini.WriteInteger("T", "min", std::numeric_limits<int32_t>::min());
    Ini.WriteInteger("T", "zero", 0);
    Ini.WriteBool("T", "yes", true);
    Ini.WriteBool("T", "no", false);
    Ini.WriteFloat("T", "f", 0.05);
    Ini.WriteChar("T", "c", 'Z');
    // true and false are stored as 1 and 0, and the float is stored with eight decimals.
    EXPECT_EQ(StoredLines(Ini), (TLines{{"min", "-2147483648"}, {"zero", "0"}, {"yes", "1"},
                                        {"no", "0"}, {"f", "0.05000000"}, {"c", "Z"}}));
    // The stored texts read back to the values written.
    EXPECT_EQ(Ini.ReadInteger("T", "min", 1), std::numeric_limits<int32_t>::min());
    EXPECT_DOUBLE_EQ(Ini.ReadFloat("T", "f", 1), 0.05);
    EXPECT_EQ(Ini.ReadChar("T", "c", 'x'), 'Z');
}
