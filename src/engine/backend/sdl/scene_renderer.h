#pragma once
#include "engine/backend/sdl/texture_cache.h"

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

    const CacheStats& spriteStats() const { return sprites_.stats(); }
    const CacheStats& textStats() const { return texts_.stats(); }

private:
    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
};

}  // namespace engine::sdl
