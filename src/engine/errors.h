#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// The error kinds the game raises. Each carries the message a player-facing
// runtime of the original platform would print, so log lines read the same.

// A text that should hold a number does not (an empty piece, a non-digit).
class FormatException : public std::runtime_error {
public:
    FormatException() : std::runtime_error("Input string was not in a correct format.") {}
    explicit FormatException(const std::string& m) : std::runtime_error(m) {}
};

// An index outside the bounds of an array or list.
class IndexOutOfRangeException : public std::runtime_error {
public:
    IndexOutOfRangeException() : std::runtime_error("Index was outside the bounds of the array.") {}
    explicit IndexOutOfRangeException(const std::string& m) : std::runtime_error(m) {}
};

// A named resource (template, sprite) that does not exist.
class MissingReferenceException : public std::runtime_error {
public:
    explicit MissingReferenceException(const std::string& m) : std::runtime_error(m) {}
};

// Use of an object or component that is not there.
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object.") {}
    explicit NullReferenceException(const std::string& m) : std::runtime_error(m) {}
};

}  // namespace engine
