// Errors raised by the settings store. Nothing inside the game catches them;
// start-up catches TMyIniError at top level and ends the program.
#pragma once

#include <stdexcept>
#include <string>

// Common base of every settings-store error. what() stops at a NUL byte that
// the file's text may hold; Message() keeps the whole text.
class TMyIniError : public std::runtime_error {
public:
    explicit TMyIniError(const std::string &Text) : std::runtime_error(Text), FullText(Text) {}
    const std::string &Message() const { return FullText; }

private:
    std::string FullText;
};

// The settings file exists but could not be read and split into lines:
// "Read error MyINI in line<n>:<line text>".
class TMyIniReadError : public TMyIniError {
public:
    using TMyIniError::TMyIniError;
};

// A value is not a number: "\"<text>\" is an invalid integer" / "... float".
class TMyIniConvertError : public TMyIniError {
public:
    using TMyIniError::TMyIniError;
};

// The settings file could not be written: "Unable to create file \"<name>\"".
class TMyIniCreateError : public TMyIniError {
public:
    using TMyIniError::TMyIniError;
};
