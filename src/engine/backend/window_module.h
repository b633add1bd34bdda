#pragma once
#include <cstdint>
#include <string>

#include "engine/backend/sdl/sdl_app.h"

// The window backend (window, audio device, dialogs, offscreen screenshots,
// PNG files) as one table of entry points. In the desktop game it lives in its own
// module beside the executable, opened on first use, so that a headless run
// never loads SDL and the libraries behind it. Programs that link the backend
// in (the tests, the browser build) install their table instead.
namespace engine::window_module {

struct Entry {
    int (*runWindow)(Runtime& rt, const sdl::WindowOptions& options);
    bool (*renderScreenshot)(Runtime& rt, int width, int height, const std::string& pngPath);
    sdl::StoreDialogChoice (*askAboutStore)(const std::string& message, bool offerMoveAside);
    bool (*showStartProblem)(const std::string& message);
    // An 8-bit RGBA image (rows top first) as a compressed PNG file.
    bool (*writePng)(const std::string& path, int width, int height, const uint8_t* rgba);
};

// The name the module exports its table under (a function returning it).
inline constexpr const char* kEntrySymbol = "tessaline_window_entry";
// File name of the module.
inline constexpr const char* kFileName = "tessaline-window.so";

// Uses `linked` from now on, instead of opening the module.
void install(const Entry* linked);

// The installed table, else the module's (opened on the first call): beside
// the executable (a build tree), then in the installed library folder.
// nullptr when neither can be opened; unavailableReason() says why.
const Entry* get();
const std::string& unavailableReason();

}  // namespace engine::window_module
