#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <tuple>

#include "engine/render.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

struct CacheStats {
    size_t hits = 0;
    size_t misses = 0;    // textures painted / rendered
    size_t evicted = 0;
    size_t live = 0;
};

// Textures of procedural sprites, painted through a Canvas at a pixel size
// and kept by (sprite, width, height). Entries unused for a while are dropped
// once the cache is large, so size tweens cannot grow it without bound.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    SDL_Texture* get(const SpriteRef& sprite, int width, int height);
    void endFrame();
    const CacheStats& stats() const { return stats_; }

private:
    struct Entry {
        SpriteRef sprite;  // keeps the key's address from being reused
        SDL_Texture* texture;
        long long lastUsed;
    };
    SDL_Renderer* renderer_;
    std::map<std::tuple<const Sprite*, int, int>, Entry> entries_;
    long long frame_ = 0;
    CacheStats stats_;
};

// Rendered texts, white (tinted when drawn), kept by (text, pixel size, bold,
// wrap width, alignment), with the same eviction as the sprite textures.
class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Null when no font is available or the text renders empty.
    SDL_Texture* get(const std::string& text, int pixelHeight, bool bold, int wrapPixels, TextAlign align,
                     int* width, int* height);
    void endFrame();
    const CacheStats& stats() const { return stats_; }

private:
    struct Entry {
        SDL_Texture* texture;
        int w, h;
        long long lastUsed;
    };
    TTF_Font* font(int pixelHeight, bool bold);

    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, bool, int, int>, Entry> entries_;
    struct FontFace {
        TTF_Font* font;
        int points;  // the size it is set to
    };
    std::map<bool, FontFace> fonts_;  // by bold
    long long frame_ = 0;
    CacheStats stats_;
};

}  // namespace engine::sdl
