#include "engine/backend/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/font_finder.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

// Past this many textures, those unused for kIdleFrames frames are dropped.
constexpr size_t kSoftLimit = 256;
// Frames are counted by endFrame calls, so time in which nothing is drawn does not age a texture.
constexpr long long kIdleFrames = 120;

// Fully transparent pixels take the colour of a painted neighbour, so linear
// filtering at an edge blends towards the shape's colour instead of black.
// In place: a pixel given a colour stays transparent, so no later pixel
// counts it as a painted neighbour.
void bleedEdges(std::vector<uint32_t>& px, int w, int h) {
    const std::vector<uint32_t>& src = px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t& d = px[size_t(y) * w + x];
            if (d >> 24) continue;
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    uint32_t s = src[size_t(ny) * w + nx];
                    if (!(s >> 24)) continue;
                    r += s & 0xff;
                    g += (s >> 8) & 0xff;
                    b += (s >> 16) & 0xff;
                    ++n;
                }
            if (n) d = ((b / n) << 16) | ((g / n) << 8) | (r / n);
        }
}

// Works on either cache's map. At 256 entries or fewer nothing is dropped, however old; above
// that, an entry last used in frame 10 goes once the counter reaches 131. A texture used in the
// frame just ended has age 1 and stays.
template <class Map, class Free>
void evictIdle(Map& entries, long long frame, CacheStats& stats, Free free) {
    if (entries.size() > kSoftLimit) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (frame - it->second.lastUsed > kIdleFrames) {
                free(it->second.texture);
                it = entries.erase(it);
                ++stats.evicted;
            } else {
                ++it;
            }
        }
    }
    stats.live = entries.size();
}

}  // namespace

// ------------------------------------------------------------ sprites

SpriteTextures::~SpriteTextures() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteTextures::get(const SpriteRef& sprite, int width, int height) {
    auto key = std::make_tuple(sprite.get(), width, height);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        ++stats_.hits;
        return it->second.texture;
    }
    ++stats_.misses;
    Canvas canvas(width, height);
    if (sprite->painter) sprite->painter(canvas);
    std::vector<uint32_t> px = canvas.takePixels();
    bleedEdges(px, canvas.width(), canvas.height());
    // ABGR8888 is a 32-bit value 0xAABBGGRR, the canvas layout on any byte order.
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, canvas.width(), canvas.height());
    if (!tex) {
        Log::warning(std::string("Sprite '") + sprite->name + "' could not be uploaded: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, px.data(), canvas.width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    entries_.emplace(key, Entry{sprite, tex, frame_});
    stats_.live = entries_.size();
    return tex;
}

void SpriteTextures::endFrame() {
    ++frame_;
    evictIdle(entries_, frame_, stats_, SDL_DestroyTexture);
}

// ------------------------------------------------------------ texts

namespace {
// Point size of the font whose line height is `pixelHeight`, measured once
// on the font file (DejaVu Sans: a line is about 1.16 em).
float lineHeightPerPoint(const std::string& path) {
    // Shared by all caches for the life of the process; the fallback ratio is remembered as well
    // when the font cannot be opened.
    static std::map<std::string, float> measured;
    if (auto it = measured.find(path); it != measured.end()) return it->second;
    float ratio = 1.164f;
    if (TTF_Font* f = TTF_OpenFont(path.c_str(), 100)) {
        // A line height of 116 at 100 points gives 1.16 pixels per point, so a 58-pixel line asks
        // for 50 points. The lower bound keeps the later division from producing huge sizes.
        ratio = std::max(0.5f, TTF_FontHeight(f) / 100.f);
        TTF_CloseFont(f);
    }
    measured[path] = ratio;
    return ratio;
}
}  // namespace

TextTextures::~TextTextures() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.texture);
    for (auto& [k, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
}

TTF_Font* TextTextures::font(int pixelHeight, bool bold) {
    static const std::string regular = findFont(false);
    static const std::string boldFile = findFont(true);
    std::string path = bold && !boldFile.empty() ? boldFile : regular;
    if (path.empty()) path = boldFile;
    const int pt = path.empty() ? 1 : std::max(1, int(pixelHeight / lineHeightPerPoint(path) + 0.5f));
    // One open face a style, set to each size as it is needed: a face per
    // size would hold the font's tables once for every size on screen.
    auto it = fonts_.find(bold);
    if (it == fonts_.end()) {
        TTF_Font* f = nullptr;
        if (TTF_WasInit() || TTF_Init() == 0) {
            if (!path.empty()) f = TTF_OpenFont(path.c_str(), pt);
            // No bold file: embolden the regular face.
            if (f && bold && path != boldFile) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
            static bool warned = false;
            if (!f && !warned) {
                warned = true;
                Log::warning(path.empty() ? std::string("Text: ") + kNoFontMessage + "; texts are not drawn"
                                          : "Text: font " + path + " could not be opened: " + TTF_GetError());
            }
        }
        it = fonts_.emplace(bold, FontFace{f, pt}).first;
    }
    FontFace& face = it->second;
    if (face.font && face.points != pt && TTF_SetFontSize(face.font, pt) == 0) face.points = pt;
    return face.font;
}

// On null, width and height are left untouched. A text that fails to render is not stored, so it
// is tried again, and counted as a miss, on the next call.
SDL_Texture* TextTextures::get(const std::string& text, int pixelHeight, bool bold, int wrapPixels, TextAlign align,
                               int* width, int* height) {
    auto key = std::make_tuple(text, pixelHeight, bold, wrapPixels, int(align));
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        ++stats_.hits;
        *width = it->second.w;
        *height = it->second.h;
        return it->second.texture;
    }
    TTF_Font* f = font(pixelHeight, bold);
    if (!f) return nullptr;
    ++stats_.misses;
    // Fonts are shared between texts of different alignment, so the alignment is set anew before
    // each rendering.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap length of 0 breaks lines at newlines only.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    Uint32(std::max(0, wrapPixels)));
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    // The size is kept in the entry because the surface goes away here and later hits need it.
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    entries_.emplace(key, Entry{tex, w, h, frame_});
    stats_.live = entries_.size();
    *width = w;
    *height = h;
    return tex;
}

void TextTextures::endFrame() {
    ++frame_;
    evictIdle(entries_, frame_, stats_, SDL_DestroyTexture);
}

}  // namespace engine::sdl
