#include "engine/backend/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine::sdl {
namespace {

constexpr int kMaxTextureSide = 2048;
// A sprite of one colour is painted this small and stretched.
constexpr int kFlatTextureSide = 4;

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
// Past 64 pixels a side is rounded up to a multiple of 8, so an object whose
// size glides (a glow that breathes, a card that opens) is painted anew every
// few pixels of its change, not on every frame; drawn at most 8 pixels
// smaller than it was painted, it looks the same.
int texturePixels(float worldUnits, float ppu, float scale, int screenSide) {
    int cap = std::min(kMaxTextureSide, std::max(screenSide, 16));
    int side = std::clamp(int(std::lround(worldUnits * ppu * scaleLevel(scale))), 1, cap);
    if (side > 64) side = std::min(cap, (side + 7) / 8 * 8);
    return side;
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

long quarterPixels(float v) { return std::lround(v * 4); }

}  // namespace

void SceneRenderer::draw(const Runtime& rt) {
    const std::vector<DrawItem> list = collectDrawList(rt);
    drawPlaced(rt, place(rt, list));
}

std::vector<SceneRenderer::Placed> SceneRenderer::place(const Runtime& rt, const std::vector<DrawItem>& list) {
    const Camera& cam = rt.camera();
    const float ppu = cam.pixelsPerUnit();
    const float screenH = float(cam.pixelHeight());
    std::vector<Placed> out;
    out.reserve(list.size());
    for (const DrawItem& d : list) {
        if (d.color.a <= 0) continue;
        Vec2 anchor = cam.worldToScreen(d.position);
        anchor.y = screenH - anchor.y;  // SDL rows run top down
        Placed p{};
        p.angle = -d.rotationZ;  // SDL turns clockwise on screen
        p.r = channel(d.color.r), p.g = channel(d.color.g), p.b = channel(d.color.b), p.a = channel(d.color.a);
        Signature look;
        if (d.sprite) {
            Vec2 ws = d.worldSize();
            float w = ws.x * ppu, h = ws.y * ppu;
            if (w < 0.25f || h < 0.25f) continue;
            const int side = std::max(cam.pixelWidth(), cam.pixelHeight());
            int tw = texturePixels(d.size.x, ppu, d.scale.x, side), th = texturePixels(d.size.y, ppu, d.scale.y, side);
            if (d.sprite->sprite->flat) tw = th = kFlatTextureSide;
            p.texture = sprites_.get(d.sprite->sprite, tw, th);
            if (!p.texture) continue;
            if (d.flipX != (d.scale.x < 0)) p.flip |= SDL_FLIP_HORIZONTAL;
            if (d.scale.y < 0) p.flip |= SDL_FLIP_VERTICAL;
            p.dst = {anchor.x - w * 0.5f, anchor.y - h * 0.5f, w, h};
            p.pivot = {w * 0.5f, h * 0.5f};
            look.add(d.sprite->sprite.get());
            look.add(tw);
            look.add(th);
        } else if (d.text) {
            const TextRenderer& tr = *d.text;
            float sx = std::fabs(d.scale.x), sy = std::fabs(d.scale.y);
            int px = tr.pixelSize(sy, ppu);
            if (px < 2) continue;
            px = std::min(px, 512);
            int wrap = tr.maxWidth > 0 ? std::max(1, int(std::lround(tr.maxWidth * sx * ppu))) : 0;
            int tw = 0, th = 0;
            p.texture = texts_.get(tr.text, px, tr.bold, wrap, tr.alignment, &tw, &th);
            if (!p.texture) continue;
            // The anchor is the text's left edge, centre or right edge, centred vertically.
            float left = tr.alignment == TextAlign::Left    ? 0.f
                         : tr.alignment == TextAlign::Right ? float(tw)
                                                            : tw * 0.5f;
            p.dst = {anchor.x - left, anchor.y - th * 0.5f, float(tw), float(th)};
            p.pivot = {left, th * 0.5f};
            p.aroundPivot = true;
            look.add(tr.text);
            look.add(px);
            look.add(wrap);
            look.add(tr.bold);
            look.add(tr.alignment);
        } else {
            continue;
        }
        look.add(quarterPixels(p.dst.x)), look.add(quarterPixels(p.dst.y));
        look.add(quarterPixels(p.dst.w)), look.add(quarterPixels(p.dst.h));
        look.add(std::lround(p.angle * 20));
        look.add(p.flip);
        look.add(p.r), look.add(p.g), look.add(p.b), look.add(p.a);
        p.look = look.value();
        out.push_back(p);
    }
    return out;
}

void SceneRenderer::drawPlaced(const Runtime& rt, const std::vector<Placed>& placed) {
    const Color bg = rt.camera().backgroundColor;
    SDL_SetRenderDrawColor(renderer_, channel(bg.r), channel(bg.g), channel(bg.b), 255);
    SDL_RenderClear(renderer_);
    for (const Placed& p : placed) {
        SDL_SetTextureColorMod(p.texture, p.r, p.g, p.b);
        SDL_SetTextureAlphaMod(p.texture, p.a);
        SDL_RenderCopyExF(renderer_, p.texture, nullptr, &p.dst, p.angle, p.aroundPivot ? &p.pivot : nullptr,
                          SDL_RendererFlip(p.flip));
    }
    sprites_.endFrame();
    texts_.endFrame();
}

bool SceneRenderer::drawIfChanged(const Runtime& rt, bool force) {
    const Camera& cam = rt.camera();
    const std::vector<Placed> placed = place(rt, collectDrawList(rt));
    Signature frame;
    frame.add(cam.backgroundColor);
    frame.add(cam.pixelWidth());
    frame.add(cam.pixelHeight());
    for (const Placed& p : placed) frame.add(p.look);
    const unsigned long long sig = frame.value();
    if (!force && drawnOnce_ && sig == lastFrame_) {
        sprites_.endFrame();
        texts_.endFrame();
        return false;
    }
    drawPlaced(rt, placed);
    lastFrame_ = sig;
    drawnOnce_ = true;
    return true;
}

}  // namespace engine::sdl
