/*
 * Turns numbers into zero-padded text; the time format pads its minutes and seconds through
 * getNormalizedInteger.
 */
#include "corvane/extensions/format_extensions.h"

#include <cmath>

namespace Corvane::Extensions {

std::string FormatExtensions::getFormattedTime(float timeInSec) {
    // 125.7 becomes 125, then 2 and 5, giving "02:05".
    int t = int(std::trunc(timeInSec));
    return getNormalizedInteger(t / 60, 2) + ":" + getNormalizedInteger(t % 60, 2);
}

std::string FormatExtensions::getNormalizedInteger(int num, int requiredNumOfDigits) {
    // Widened first, because the magnitude of the smallest int does not fit an int.
    long long magnitude = std::llabs(static_cast<long long>(num));
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    std::string plain = std::to_string(num);
    // Keeps the subtraction below from going negative before its cast to size_t.
    if (requiredNumOfDigits < digits) return plain;
    return std::string(size_t(requiredNumOfDigits - digits), '0') + plain;
}

}  // namespace Corvane::Extensions
