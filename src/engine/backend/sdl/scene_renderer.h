#pragma once
#include <SDL_rect.h>

#include <vector>

#include "engine/backend/sdl/texture_cache.h"
#include "engine/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Runtime;
}

namespace engine::sdl {

// Draws a runtime's draw list with an SDL_Renderer (window or software
// surface), through the runtime's camera at the renderer's output size.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

    void draw(const Runtime& rt);
    // For the window: draws only when the picture would differ from the last
    // one drawn (or when `force`); false when the frame was skipped, so an
    // idle screen costs no drawing at all. What differs is what reaches the
    // screen: colours at the 8 bits they are drawn with, places and sizes at
    // a quarter pixel, turns at a twentieth of a degree; a change below that
    // waits until it adds up to one. (The whole picture is drawn when it is:
    // on a software renderer a kept picture copied back each frame costs
    // more than drawing the scene again.)
    bool drawIfChanged(const Runtime& rt, bool force);

    const CacheStats& spriteStats() const { return sprites_.stats(); }
    const CacheStats& textStats() const { return texts_.stats(); }

    // One item as it reaches the screen.
    struct Placed {
        SDL_Texture* texture;
        SDL_FRect dst;
        double angle;
        SDL_FPoint pivot;
        bool aroundPivot;
        int flip;
        unsigned char r, g, b, a;
        unsigned long long look;  // fingerprint of what it shows, and where
    };

private:
    std::vector<Placed> place(const Runtime& rt, const std::vector<DrawItem>& list);
    void drawPlaced(const Runtime& rt, const std::vector<Placed>& placed);

    SDL_Renderer* renderer_;
    unsigned long long lastFrame_ = 0;
    bool drawnOnce_ = false;
    SpriteTextures sprites_;
    TextTextures texts_;
};

}  // namespace engine::sdl
