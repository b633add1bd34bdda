/*
 * Declares the switchable log and builds one-line dumps of lists and nested lists. Both dump
 * templates end in Log, so they obey the same flag as plain messages.
 */
#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace Corvane::Extensions {

// The library's own logging, silent unless IS_DEBUG is set.
class LogExtensions {
public:
    static inline bool IS_DEBUG = false;

    static void Log(const std::string& logMessage);
    static void LogError(const std::string& logMessage);
    static void LogWarning(const std::string& logMessage);

    // message + ": " + every element followed by ", ", row by row.
    template <class T>
    static void logArray(const std::string& message, const std::vector<std::vector<T>>& array) {
        // The text is built before Log tests the flag, so a large array costs time even when
        // logging is off. Message "m" with rows {1, 2} and {3} gives "m: 1, 2, 3, ".
        std::ostringstream out;
        out << message << ": ";
        for (const auto& row : array)
            for (const auto& item : row) out << item << ", ";
        Log(out.str());
    }
    template <class T>
    static void logList(const std::string& message, const std::vector<T>& list) {
        std::ostringstream out;
        out << message << ": ";
        for (const auto& item : list) out << item << ", ";
        Log(out.str());
    }
};

}  // namespace Corvane::Extensions
