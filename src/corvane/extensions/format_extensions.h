#pragma once
#include <string>

namespace Corvane::Extensions {

class FormatExtensions {
public:
    // "MM:SS" of whole seconds (the fraction is cut off); minutes are not
    // wrapped into hours, so 3600 gives "60:00".
    static std::string getFormattedTime(float timeInSec);
    // The decimal text of num led by zeros up to requiredNumOfDigits digits
    // (counted on the magnitude); never cut. -5 with 2 digits gives "0-5".
    static std::string getNormalizedInteger(int num, int requiredNumOfDigits);
};

}  // namespace Corvane::Extensions
