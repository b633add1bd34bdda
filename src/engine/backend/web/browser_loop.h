#pragma once
#include <functional>

// What the browser page adds to the SDL backend when built with emscripten:
// the frame loop on the page's animation callback, syncing the data folder
// to the browser's persistent storage, and telling the page when the first
// frame is on the canvas. The page's own script (web/pre.js) does the rest.
namespace engine::web {

// Runs `frame` from the browser's animation callback until it returns false.
// Never returns to the caller (the page owns the loop).
void runFrameLoop(std::function<bool()> frame);

// Starts copying the data folder to persistent storage (after a frame that
// wrote settings); a second request while one runs is folded into one more.
void syncStorage();

// Hides the page's loading bar.
void firstFrameShown();

// True once after the page resized the canvas.
bool canvasResized();

}  // namespace engine::web
