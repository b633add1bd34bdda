/*
 * Draws one frame of a runtime into a memory surface and saves the pixels as a PNG. The camera
 * takes the picture's size only while the scene is drawn; the pixels are then copied out row by
 * row, and the SDL objects are released before the file is written.
 */
#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/scene_renderer.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/log.h"
#include "engine/backend/sdl/png_file.h"

namespace engine::sdl {

bool renderScreenshot(Runtime& rt, int width, int height, const std::string& pngPath) {
    if (width <= 0 || height <= 0) {
        Log::error("Screenshot: bad size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    // A software renderer on a memory surface needs no video driver.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::error(std::string("Screenshot: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    Camera& cam = rt.camera();
    const int oldW = cam.pixelWidth(), oldH = cam.pixelHeight();
    cam.setViewport(width, height);
    {
        // The inner block ends the scene's life here: its cached textures belong to the renderer
        // and must be destroyed before the renderer is.
        SceneRenderer scene(renderer);
        scene.draw(rt);
    }
    cam.setViewport(oldW, oldH);
    // SDL batches draw calls, so the surface may not hold the picture until the queue is flushed.
    SDL_RenderFlush(renderer);

    // RGBA32 keeps bytes in R, G, B, A order; rows may be padded.
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    const auto* src = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = src + size_t(y) * surface->pitch;
        std::copy(row, row + size_t(width) * 4, rgba.begin() + std::ptrdiff_t(size_t(y) * width * 4));
        for (int x = 0; x < width; ++x) rgba[(size_t(y) * width + x) * 4 + 3] = 255;  // a frame is opaque
    }
    // The renderer draws into the surface, so it goes first; the pixels are already in rgba.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);

    if (!writePngFile(pngPath, width, height, rgba.data())) {
        Log::error("Screenshot: cannot write " + pngPath);
        return false;
    }
    return true;
}

}  // namespace engine::sdl
