#pragma once
#include <vector>

#include "engine/backend/sdl/texture_cache.h"
#include "engine/draw_list.h"

struct SDL_Renderer;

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
    // Draws only when the picture would differ from the last one drawn (or
    // when `force`); false when the frame was skipped. An idle screen then
    // costs no drawing at all.
    bool drawIfChanged(const Runtime& rt, bool force);

    const CacheStats& spriteStats() const { return sprites_.stats(); }
    const CacheStats& textStats() const { return texts_.stats(); }

private:
    void drawList(const Runtime& rt, const std::vector<DrawItem>& list);

    SDL_Renderer* renderer_;
    unsigned long long lastSignature_ = 0;
    bool drawnOnce_ = false;
    SpriteTextures sprites_;
    TextTextures texts_;
};

}  // namespace engine::sdl
