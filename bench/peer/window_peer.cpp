// The window peer the game's idle cost and memory are measured against: a
// small SDL2 puzzle screen written the lean way. It opens the game's window
// (540 x 960, resizable) with the same renderer request (accelerated, vsync),
// draws a 12 x 12 board of textured tiles, a title and four labelled buttons
// in DejaVu Sans through SDL_ttf, and plays a synthesized chord loop streamed
// through SDL_mixer's music hook at 44.1 kHz stereo 16-bit, rendered a block
// at a time on the audio thread. It then sleeps in SDL_WaitEvent and draws
// only when the window is exposed or resized. Standalone: it shares no code
// with the game. Run by bench/engine/window_process_bench.cpp.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960, kBoard = 12;

// Four chords of three sine voices with a slow swell, a bar each.
struct Synth {
    double phase[3] = {0, 0, 0};
    long long frame = 0;
    int rate = 44100;
};

void fillMusic(void* data, Uint8* stream, int bytes) {
    static const double kChords[4][3] = {{261.6, 329.6, 392.0}, {220.0, 261.6, 329.6},
                                         {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}};
    auto& s = *static_cast<Synth*>(data);
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int frames = bytes / 4;
    for (int f = 0; f < frames; ++f, ++s.frame) {
        const double t = double(s.frame) / s.rate;
        const int bar = int(t / 3.0) % 4;
        const double swell = 0.5 - 0.5 * std::cos(2 * M_PI * std::fmod(t, 3.0) / 3.0);
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            s.phase[k] += kChords[bar][k] / s.rate;
            if (s.phase[k] >= 1) s.phase[k] -= 1;
            v += std::sin(2 * M_PI * s.phase[k]);
        }
        const auto q = Sint16(v * swell * 0.05 * 32767);
        out[2 * f] = out[2 * f + 1] = q;
    }
}

SDL_Texture* tileTexture(SDL_Renderer* r, int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    const double c = (side - 1) / 2.0, radius = side / 2.0 - 1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // A rounded square with a soft edge.
            const double dx = std::max(0.0, std::fabs(x - c) - radius * 0.6),
                         dy = std::max(0.0, std::fabs(y - c) - radius * 0.6);
            const double edge = std::clamp(radius * 0.4 - std::hypot(dx, dy), 0.0, 1.0);
            px[y * (s->pitch / 4) + x] = (Uint32(edge * 255) << 24) | 0xffffff;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

SDL_Texture* textTexture(SDL_Renderer* r, TTF_Font* font, const char* text, int* w, int* h) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{20, 20, 20, 255});
    if (!s) return nullptr;
    *w = s->w, *h = s->h;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

struct Screen {
    SDL_Texture* tile = nullptr;
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelSizes;
};

void draw(SDL_Renderer* r, const Screen& s) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_SetRenderDrawColor(r, 250, 250, 252, 255);
    SDL_RenderClear(r);
    const int cell = std::min(w, h) / (kBoard + 2);
    const int left = (w - cell * kBoard) / 2, top = h / 4;
    for (int row = 0; row < kBoard; ++row)
        for (int col = 0; col < kBoard; ++col) {
            SDL_SetTextureColorMod(s.tile, Uint8(60 + 15 * row), Uint8(120 + 8 * col), 220);
            SDL_Rect dst{left + col * cell, top + row * cell, cell - 2, cell - 2};
            SDL_RenderCopy(r, s.tile, nullptr, &dst);
        }
    for (size_t i = 0; i < s.labels.size(); ++i) {
        const int y = i == 0 ? h / 10 : top + kBoard * cell + int(i) * cell * 3 / 2;
        SDL_Rect dst{(w - s.labelSizes[i].w) / 2, y, s.labelSizes[i].w, s.labelSizes[i].h};
        SDL_RenderCopy(r, s.labels[i], nullptr, &dst);
    }
    SDL_RenderPresent(r);
}

std::string fontPath() {
    if (const char* f = std::getenv("TESSALINE_FONT"); f && *f) return f;
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"})
        if (FILE* f = std::fopen(p, "rb")) {
            std::fclose(f);
            return p;
        }
    return {};
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "window peer: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "window peer: %s\n", SDL_GetError());
        return 2;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    Screen screen;
    screen.tile = tileTexture(renderer, 64);
    const std::string font = fontPath();
    TTF_Font* title = font.empty() ? nullptr : TTF_OpenFont(font.c_str(), 56);
    TTF_Font* label = font.empty() ? nullptr : TTF_OpenFont(font.c_str(), 26);
    if (!title || !label || !screen.tile) {
        std::fprintf(stderr, "window peer: no font or texture (%s)\n", SDL_GetError());
        return 2;
    }
    const char* texts[] = {"Puzzle", "Journey", "Endless", "Studio", "How to Play"};
    for (size_t i = 0; i < std::size(texts); ++i) {
        SDL_Rect size{};
        screen.labels.push_back(textTexture(renderer, i == 0 ? title : label, texts[i], &size.w, &size.h));
        screen.labelSizes.push_back(size);
    }

    Synth synth;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        Mix_QuerySpec(&synth.rate, nullptr, nullptr);
        Mix_HookMusic(&fillMusic, &synth);
    } else {
        std::fprintf(stderr, "window peer: no audio (%s)\n", Mix_GetError());
    }

    draw(renderer, screen);
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            draw(renderer, screen);
    }
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    TTF_CloseFont(title);
    TTF_CloseFont(label);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
