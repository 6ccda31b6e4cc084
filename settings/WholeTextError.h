// Errors whose text may hold NUL bytes (a settings value, a script line):
// the settings store's errors and the game's own derive from TWholeTextError.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

// what() stops at the first NUL byte; Message() keeps the whole text.
class TWholeTextError : public std::runtime_error {
public:
    explicit TWholeTextError(const std::string &Text) : std::runtime_error(Text), FullText(Text) {}
    const std::string &Message() const { return FullText; }

private:
    std::string FullText;
};

// The whole text of any error: Message() of a TWholeTextError, else what().
inline std::string WholeText(const std::exception &Error) {
    if (const auto *whole = dynamic_cast<const TWholeTextError *>(&Error))
        return whole->Message();
    return Error.what();
}
