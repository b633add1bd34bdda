#pragma once
#include <string>

namespace Corvane::Extensions {

// Settings-store access of the run; booleans are kept as ints (1 / 0) and
// any non-zero int reads as true.
class PrefrenceExtensions {
public:
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
};

}  // namespace Corvane::Extensions
