// Errors raised by the settings store. Nothing inside the game catches them
// but the top level, which prints their whole text and ends the program.
#pragma once

#include "settings/WholeTextError.h"

// Common base of every settings-store error. The file's text they quote may
// hold NUL bytes: Message() keeps them.
class TMyIniError : public TWholeTextError {
public:
    using TWholeTextError::TWholeTextError;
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
