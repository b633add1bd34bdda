#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace engine::sdl {

struct WindowOptions {
    int width = 540;   // logical window size (points); HiDPI windows get more pixels
    int height = 960;
    // The size is the default, not the player's: open smaller (same shape)
    // when the display cannot hold it.
    bool fitToDisplay = false;
    std::string title = "Tessaline";
    // The window's icon for the task bar and window switcher: iconSize x
    // iconSize pixels, 0xAABBGGRR, top row first; none when empty.
    std::vector<uint32_t> iconPixels;
    int iconSize = 0;
};

// Opens the game window and runs frames until the window is closed or the
// runtime asks to quit. Installs the SDL audio device (silent fallback when no
// audio device opens) and the desktop platform services on `rt` first.
// Returns the process exit code: 0 after a normal end, non-zero when no window
// could be opened (one line on stderr pointing at --headless).
int runWindow(Runtime& rt, const WindowOptions& options = {});

// Draws the current frame of `rt` offscreen at width x height pixels with a
// software renderer and writes it as a PNG. The camera's viewport is set to
// the picture size for the drawing and restored afterwards. False (with a log
// line) when SDL or the file fails.
bool renderScreenshot(Runtime& rt, int width, int height, const std::string& pngPath);

// Tells the player, in a dialog, why the settings store cannot be used at
// start. With `offerMoveAside` (a damaged store) the dialog offers to move the
// file aside and start afresh. NoDialog when no dialog could be shown.
enum class StoreDialogChoice { MoveAside, Quit, NoDialog };
StoreDialogChoice askAboutStore(const std::string& message, bool offerMoveAside);

// Tells the player, in a dialog with one button, why the game cannot start.
// False when no dialog could be shown.
bool showStartProblem(const std::string& message);

}  // namespace engine::sdl
