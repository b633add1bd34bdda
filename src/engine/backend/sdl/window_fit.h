#pragma once

// The size a window opens at when the player named none: the default shape,
// made smaller (same shape) when the display's usable area cannot hold it
// with its title bar, so nothing of the game starts off screen. Never below
// the smallest window the game allows. Pure arithmetic; the SDL window code
// asks the display and applies it.
namespace engine::sdl {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// Room kept for the window's title bar and frame.
inline constexpr int kWindowFrameAllowanceX = 16, kWindowFrameAllowanceY = 48;

WindowSize fitWindowToDisplay(WindowSize wanted, WindowSize usable, WindowSize smallest);

}  // namespace engine::sdl
