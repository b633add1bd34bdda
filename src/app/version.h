#pragma once
#include <string>

// The version of this build, set in one place (the project's CMake file),
// and the commit it was built from when built from a git checkout (empty
// otherwise). Both executables print it for --version.
extern const char* const kTessalineVersion;
extern const char* const kTessalineCommit;

// "NAME VERSION" plus " (commit C)" when the commit is known.
inline std::string versionLine(const std::string& program) {
    std::string line = program + " " + kTessalineVersion;
    if (*kTessalineCommit) line += std::string(" (commit ") + kTessalineCommit + ")";
    return line;
}
