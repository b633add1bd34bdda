#pragma once
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/data_folder.h"
#include "engine/folder_lock.h"
#include "engine/text/log_text.h"

// Claiming the data folder at start: created when missing, then locked so a
// second running game cannot write its stale progress over this one's. When
// that fails the run ends with one line on `err`; in the window `tell` shows
// the same words to the player, who would otherwise see no window at all.
// Header-only so tests can drive it without the executable.
using TellPlayer = std::function<void(const std::string& sentence)>;

// True with `lock` held; false after one line on `err` (the run then ends
// with code 1). `tell` is empty for headless runs.
inline bool claimDataFolder(const std::filesystem::path& folder, engine::FolderLock& lock, const TellPlayer& tell,
                            std::FILE* err) {
    std::string problem;
    if (ensureDataFolder(folder, problem)) {
        std::string why;
        switch (lock.acquire(folder.string(), why)) {
            case engine::FolderLock::Result::Held: return true;
            case engine::FolderLock::Result::InUse:
                problem = "the data folder " + folder.string() + " is in use by another running Tessaline";
                break;
            case engine::FolderLock::Result::Failed:
                problem = "the data folder " + folder.string() + " cannot be used: " + why;
                break;
        }
    }
    // The folder's name is outside text: escaped, the line stays one line.
    std::fprintf(err, "tessaline: %s\n", engine::log_text::oneLine(problem).c_str());
    if (tell) {
        std::string sentence = problem + ".";
        sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
        tell(sentence);
    }
    return false;
}
