// Finds and opens the window module, or hands out the table a program linked
// in. What the entry points do is the SDL backend's business (sdl_app.h).
#include "engine/backend/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

// Where an installed game keeps its module, relative to its executable's
// folder (set by the build from the install layout).
#ifndef TESSALINE_MODULE_DIR_FROM_BIN
#define TESSALINE_MODULE_DIR_FROM_BIN "../lib/games/tessaline"
#endif

namespace engine::window_module {

namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex lock;
    const Entry* installed = nullptr;
    bool tried = false;
    const Entry* opened = nullptr;
    std::string why;
};

State& state() {
    static State s;
    return s;
}

std::vector<fs::path> candidates() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const fs::path folder = exe.parent_path();
    return {folder / kFileName, (folder / TESSALINE_MODULE_DIR_FROM_BIN / kFileName).lexically_normal()};
}

const Entry* open(std::string& why) {
    const std::vector<fs::path> paths = candidates();
    if (paths.empty()) {
        why = "the window module cannot be found: the game's own path is unknown";
        return nullptr;
    }
    for (const fs::path& path : paths) {
        std::error_code error;
        if (!fs::is_regular_file(path, error)) continue;
        // Every symbol at once, so a module that does not fit this game
        // fails here with a message instead of later in the middle of a frame.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* text = dlerror();
            why = "the window module " + path.string() + " cannot be loaded: " + (text ? text : "unknown error");
            return nullptr;
        }
        using EntryFunction = const Entry* (*)();
        auto entry = reinterpret_cast<EntryFunction>(dlsym(module, kEntrySymbol));
        const Entry* table = entry ? entry() : nullptr;
        if (!table) why = "the window module " + path.string() + " has no entry table";
        return table;  // the module stays open for the rest of the run
    }
    why = "the window module " + paths.back().string() + " is missing";
    return nullptr;
}

}  // namespace

void install(const Entry* linked) {
    std::lock_guard hold(state().lock);
    state().installed = linked;
}

const Entry* get() {
    State& s = state();
    std::lock_guard hold(s.lock);
    if (s.installed) return s.installed;
    if (!s.tried) {
        s.tried = true;
        s.opened = open(s.why);
    }
    return s.opened;
}

const std::string& unavailableReason() { return state().why; }

}  // namespace engine::window_module
