/*
 * Turns a runtime's draw list into SDL render calls: it clears to the camera's background, then
 * paints the items in list order, so later ones cover earlier ones. Both entry points collect the
 * list and pass it to drawList; drawIfChanged first hashes the camera and the items and skips the
 * frame when the hash equals the stored one. Textures come from two caches asked for a given pixel
 * size, and drawList ends by calling endFrame on both, which ages their entries. Presenting the
 * result is left to the caller.
 */
#include "engine/backend/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine::sdl {
namespace {

constexpr int kMaxTextureSide = 2048;

Uint8 channel(float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Sprites are painted at their drawn size at the object's scale rounded up to
// a power of two: at most 2x downscaled when drawn, and a scale tween only
// repaints when it crosses a power of two.
float scaleLevel(float s) {
    // The sign only mirrors, so it is dropped here; the lower bound also keeps log2 away from a
    // scale of 0.
    s = std::clamp(std::fabs(s), 1.f / 16, 16.f);
    // The small offset keeps float noise just above a power of two from jumping to the next level:
    // 1.00001 stays at 1, while 1.3 goes to 2.
    return std::exp2(std::ceil(std::log2(s) - 1e-4f));
}

// No side needs more pixels than the screen has (a full-screen dim layer is
// larger than the window), nor more than kMaxTextureSide.
int texturePixels(float worldUnits, float ppu, float scale, int screenSide) {
    int cap = std::min(kMaxTextureSide, std::max(screenSide, 16));
    // For example 1.5 units at 100 pixels per unit and scale 1.3 give 1.5 * 100 * 2 = 300 pixels,
    // if the cap allows; a tiny sprite still gets 1.
    return std::clamp(int(std::lround(worldUnits * ppu * scaleLevel(scale))), 1, cap);
}

}  // namespace

namespace {
// FNV-1a over everything that decides the picture.
class Signature {
public:
    // Hashes the raw bytes of the value, so T must be a plain type without padding, whose bytes
    // could differ between equal values.
    template <class T>
    void add(const T& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(&v);
        for (size_t i = 0; i < sizeof(T); ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    void add(const std::string& s) {
        for (unsigned char c : s) h_ = (h_ ^ c) * 1099511628211ull;
        // The length marks where the text ends, so its characters cannot blend into the field
        // hashed next.
        add(s.size());
    }
    unsigned long long value() const { return h_; }

private:
    unsigned long long h_ = 14695981039346656037ull;
};

unsigned long long signatureOf(const Camera& cam, const std::vector<DrawItem>& list) {
    Signature s;
    s.add(cam.backgroundColor);
    s.add(cam.position);
    s.add(cam.pixelWidth());
    s.add(cam.pixelHeight());
    s.add(cam.orthographicSize());
    for (const DrawItem& d : list) {
        s.add(d.position);
        s.add(d.rotationZ);
        s.add(d.scale);
        s.add(d.size);
        s.add(d.color);
        s.add(d.sortingOrder);
        s.add(d.flipX);
        if (d.sprite) {
            // A sprite counts by identity: its address is hashed, not its pixels.
            s.add(d.sprite->sprite.get());
        } else {
            s.add(d.text->text);
            s.add(d.text->alignment);
            s.add(d.text->bold);
        }
    }
    return s.value();
}
}  // namespace

void SceneRenderer::draw(const Runtime& rt) { drawList(rt, collectDrawList(rt)); }

// The list is collected even for a frame that is then skipped, because the signature is computed
// from it. A forced draw stores its signature too, so the next unforced call compares against it.
bool SceneRenderer::drawIfChanged(const Runtime& rt, bool force) {
    std::vector<DrawItem> list = collectDrawList(rt);
    unsigned long long sig = signatureOf(rt.camera(), list);
    // drawnOnce_ is needed because a hash can take any value, so the initial 0 cannot mean that
    // nothing has been drawn yet.
    if (!force && drawnOnce_ && sig == lastSignature_) return false;
    lastSignature_ = sig;
    drawnOnce_ = true;
    drawList(rt, list);
    return true;
}

void SceneRenderer::drawList(const Runtime& rt, const std::vector<DrawItem>& list) {
    const Camera& cam = rt.camera();
    const Color bg = cam.backgroundColor;
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(renderer_);

    const float ppu = cam.pixelsPerUnit();
    const float screenH = float(cam.pixelHeight());
    for (const DrawItem& d : list) {
        if (d.color.a <= 0) continue;
        Vec2 anchor = cam.worldToScreen(d.position);
        anchor.y = screenH - anchor.y;  // SDL rows run top down
        const double angle = -d.rotationZ;  // SDL turns clockwise on screen

        if (d.sprite) {
            Vec2 ws = d.worldSize();
            float w = ws.x * ppu, h = ws.y * ppu;
            // Less than a quarter pixel would hardly show; leaving here also avoids painting a
            // texture for it.
            if (w < 0.25f || h < 0.25f) continue;
            const int side = std::max(cam.pixelWidth(), cam.pixelHeight());
            // Uses the unscaled size, since texturePixels applies the scale level itself; SDL then
            // stretches the texture to the exact w and h.
            int tw = texturePixels(d.size.x, ppu, d.scale.x, side), th = texturePixels(d.size.y, ppu, d.scale.y, side);
            SDL_Texture* tex = sprites_.get(d.sprite->sprite, tw, th);
            if (!tex) continue;
            SDL_SetTextureColorMod(tex, channel(d.color.r), channel(d.color.g), channel(d.color.b));
            SDL_SetTextureAlphaMod(tex, channel(d.color.a));
            int flip = SDL_FLIP_NONE;
            // Two mirrorings cancel out: flipX together with a negative x scale draws the sprite
            // unflipped.
            if (d.flipX != (d.scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
            if (d.scale.y < 0) flip |= SDL_FLIP_VERTICAL;
            SDL_FRect dst{anchor.x - w * 0.5f, anchor.y - h * 0.5f, w, h};
            SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, SDL_RendererFlip(flip));
        } else if (d.text) {
            const TextRenderer& tr = *d.text;
            float sx = std::fabs(d.scale.x), sy = std::fabs(d.scale.y);
            int px = tr.pixelSize(sy, ppu);
            if (px < 2) continue;
            px = std::min(px, 512);
            // A set width must stay at least 1 after rounding, because 0 means no wrapping to the
            // text cache.
            int wrap = tr.maxWidth > 0 ? std::max(1, int(std::lround(tr.maxWidth * sx * ppu))) : 0;
            int tw = 0, th = 0;
            SDL_Texture* tex = texts_.get(tr.text, px, tr.bold, wrap, tr.alignment, &tw, &th);
            if (!tex) continue;
            SDL_SetTextureColorMod(tex, channel(d.color.r), channel(d.color.g), channel(d.color.b));
            SDL_SetTextureAlphaMod(tex, channel(d.color.a));
            // The anchor is the text's left edge, centre or right edge, centred vertically.
            float left = tr.alignment == TextAlign::Left    ? 0.f
                         : tr.alignment == TextAlign::Right ? float(tw)
                                                            : tw * 0.5f;
            SDL_FRect dst{anchor.x - left, anchor.y - th * 0.5f, float(tw), float(th)};
            // The pivot is relative to dst's corner and falls on the anchor: a right-aligned text
            // 200 wide and 40 high starts at anchor.x - 200 and turns around (200, 20).
            SDL_FPoint pivot{left, th * 0.5f};
            SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
        }
    }
    sprites_.endFrame();
    texts_.endFrame();
}

}  // namespace engine::sdl
