#pragma once
#include <string>
#include <utility>
#include <vector>

// A disc level record with the disc cells kept as text.
class LevelInformationSpindra {
public:
    LevelInformationSpindra(int x, int y, std::string disc)
        : rowCount(x), columnCount(y), discLocation(std::move(disc)) {}

    int rowCount;
    int columnCount;
    std::string discLocation;  // comma-separated cell indices

    // The cells of discLocation; throws engine::FormatException for a piece
    // that is not a number.
    std::vector<int> GetDiscLocation() const;
};
