// Number texts of the settings file: the integer and float conversions of
// the reads and the texts of the writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Decimal, "$"/"0x" hexadecimal, "%" binary or "&" octal text to a 32-bit
// signed number; throws TMyIniConvertError "\"<text>\" is an invalid integer".
int32_t IniTextToInteger(std::string_view Text);

// Plain decimal float text (optional sign, digits, ".", exponent) to a double;
// throws TMyIniConvertError "\"<text>\" is an invalid float".
double IniTextToFloat(std::string_view Text);

// Decimal text: "-" before negative numbers, nothing else.
std::string IniIntegerToText(int32_t Value);

// Fixed-point text with eight decimals ("1.50000000"); "Nan", "+Inf", "-Inf";
// exponent form ("1.00000000000000E+036") from 1e36 on.
std::string IniFloatToText(double Value);
