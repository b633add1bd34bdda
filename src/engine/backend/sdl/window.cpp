#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>

#include "engine/backend/sdl/event_input.h"
#include "engine/backend/sdl/font_finder.h"
#include "engine/backend/sdl/scene_renderer.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/backend/sdl/window_fit.h"
#include "engine/backend/web/browser_loop.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr float kMaxFrameTime = 0.1f;   // a stall is not replayed as one huge step
constexpr double kMinFrameTime = 1.0 / 62;  // pacing when vsync does not hold frames
// With no input for a while the picture is looked at (and drawn when it
// changed) less often: the game still runs every frame, so its effects move
// exactly as they would, but ambient motion is shown at a lower rate, since
// on a software renderer each picture shown costs milliseconds of CPU. After
// kRestAfter seconds 12 pictures a second at most, after kAwayAfter seconds
// 4. Any event, and any object that comes, goes or is switched on or off (a
// screen entered, a piece placed, a popup), brings the full rate back at once.
#ifndef __EMSCRIPTEN__
constexpr double kRestAfter = 3.0, kRestPictureTime = 1.0 / 12;
constexpr double kAwayAfter = 15.0, kAwayPictureTime = 1.0 / 4;
#endif
constexpr int kMinWindowWidth = 240, kMinWindowHeight = 320;

void fail(const char* what, const char* detail) {
    std::fprintf(stderr, "tessaline: cannot open a window (%s%s%s); use --headless to run without a display\n", what,
                 *detail ? ": " : "", detail);
}

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL falls back to its invisible "offscreen" driver when no display is
// reachable; a window nobody can see counts as no display unless that driver
// was asked for by name.
bool invisibleDriverByDefault() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    std::string d = driver;
    if (d != "offscreen" && d != "dummy") return false;
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    return !wanted || d != wanted;
}

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlSession() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
};

void fitCamera(SdlSession& s, Runtime& rt, EventInput& events) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(s.window, &ww, &wh);
    if (SDL_GetRendererOutputSize(s.renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
        ow = ww;
        oh = wh;
    }
    rt.camera().setViewport(ow, oh);
    events.setSizes(ww, wh, ow, oh);
}

// One frame of the window: events, a runtime step, a draw when something
// changed. `frame` returns false when the window was closed or the game quit.
struct FrameLoop {
    FrameLoop(Runtime& runtime, SdlSession& session) : rt(runtime), s(session), scene(session.renderer) {
        fitCamera(s, rt, events);
        last = lastInput = SDL_GetPerformanceCounter();
    }
    Runtime& rt;
    SdlSession& s;
    EventInput events;
    SceneRenderer scene;
    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 last = 0;
    Uint64 lastInput = 0;  // when an event last came, or the scene last changed
    unsigned long long seenRevision = 0;
    Uint64 lastLooked = 0;  // when the picture was last compared (and drawn)
    bool vsync = false;
    bool redraw = true;  // the window's contents must be drawn anew
    bool firstFrameShown = false;

    bool frame() {
        if (rt.quitRequested()) return false;
        SDL_Event e;
        bool input = false;
        while (SDL_PollEvent(&e)) {
            input = true;
            if (e.type == SDL_QUIT) return false;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                fitCamera(s, rt, events);
                redraw = true;
            } else if (e.type == SDL_WINDOWEVENT &&
                       (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                redraw = true;
            } else {
                events.handle(e, rt.input());
            }
        }
#ifdef __EMSCRIPTEN__
        // The page resizes the canvas with the viewport; SDL does not always say so.
        if (web::canvasResized()) {
            fitCamera(s, rt, events);
            redraw = true;
        }
        const uint64_t savedBefore = rt.settings().savedCommits();
#endif
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = std::min(float((now - last) / freq), kMaxFrameTime);
        last = now;
        if (input) lastInput = now;
        rt.step(dt);
        if (rt.sceneRevision() != seenRevision) {
            seenRevision = rt.sceneRevision();
            lastInput = now;
        }

        const Uint32 flags = SDL_GetWindowFlags(s.window);
        const bool hidden = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
#ifdef __EMSCRIPTEN__
        const double pictureTime = 0;  // the page's animation frames pace the browser build
#else
        const double still = (now - lastInput) / freq;
        const double pictureTime = still > kAwayAfter ? kAwayPictureTime : still > kRestAfter ? kRestPictureTime : 0;
#endif
        const bool look = redraw || (now - lastLooked) / freq >= pictureTime;
        bool presented = false;
        if (!hidden && look) {
            lastLooked = now;
            if (scene.drawIfChanged(rt, redraw)) {
                SDL_RenderPresent(s.renderer);
                presented = true;
                redraw = false;
            }
        }
#ifdef __EMSCRIPTEN__
        if (rt.settings().savedCommits() != savedBefore) web::syncStorage();
        if (presented && !firstFrameShown) web::firstFrameShown();
        firstFrameShown = firstFrameShown || presented;
#else
        // Without vsync, while hidden, or when an unchanged frame was not
        // presented, wait out the rest of the frame instead of spinning; an
        // event ends the wait.
        const double spent = (SDL_GetPerformanceCounter() - now) / freq;
        if ((!vsync || !presented) && spent < kMinFrameTime)
            SDL_WaitEventTimeout(nullptr, int((kMinFrameTime - spent) * 1000));
#endif
        return true;
    }
};

}  // namespace

int runWindow(Runtime& rt, const WindowOptions& options) {
    // Touches are read as touches, the mouse as the mouse: no synthesized copies.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER")) {
        fail("no display: neither DISPLAY nor WAYLAND_DISPLAY is set", "");
        return 2;
    }
#endif
    // Without a font every label and button text would be missing: say what
    // to install instead of opening a window with no words in it.
    if (const std::string problem = fontProblem(); !problem.empty()) {
        std::fprintf(stderr, "tessaline: %s\n", problem.c_str());
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail("no display", SDL_GetError());
        SDL_Quit();
        return 2;
    }
    if (invisibleDriverByDefault()) {
        fail("no display", "only SDL's offscreen driver is available");
        SDL_Quit();
        return 2;
    }
    // Game controllers are welcome but not needed: without the subsystem the
    // game plays by pointer and keys alone.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "tessaline: no game controllers: %s\n", SDL_GetError());
    auto session = std::make_unique<SdlSession>();
    SdlSession& s = *session;
    WindowSize size{std::max(1, options.width), std::max(1, options.height)};
#ifndef __EMSCRIPTEN__  // the page sizes its canvas itself
    if (SDL_Rect usable; options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fitWindowToDisplay(size, {usable.w, usable.h}, {kMinWindowWidth, kMinWindowHeight});
#endif
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.width, size.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        fail("window", SDL_GetError());
        return 2;
    }
    if (options.iconSize > 0 && options.iconPixels.size() == size_t(options.iconSize) * size_t(options.iconSize)) {
        // The pixels are R, G, B, A bytes in memory; SDL copies them.
        void* data = const_cast<uint32_t*>(options.iconPixels.data());
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(data, options.iconSize, options.iconSize, 32,
                                                                   options.iconSize * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(s.window, icon);
            SDL_FreeSurface(icon);
        }
    }
    // Below this the play area's texts and buttons would be too small to read or hit.
    SDL_SetWindowMinimumSize(s.window, kMinWindowWidth, kMinWindowHeight);
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        fail("renderer", SDL_GetError());
        return 2;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + " video, " + (info.name ? info.name : "?") +
              " renderer" + (vsync ? ", vsync" : ", no vsync"));
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);

    {
        auto platform = std::make_unique<SdlPlatform>();
        platform->kind = rt.platform().kind;
        rt.setPlatform(std::move(platform));
    }
    installAudio(rt);

    // The loop's state lives on the heap: in the browser the frames run from
    // the page's animation callback after this function has unwound.
    auto loop = std::make_unique<FrameLoop>(rt, s);
    loop->vsync = vsync;
#ifdef __EMSCRIPTEN__
    session.release();  // lives as long as the page
    web::runFrameLoop([state = loop.release()] { return state->frame(); });
    return 0;  // not reached: the browser owns the loop from here
#else
    while (loop->frame()) {
    }
#endif
    rt.flushSettings();
    if (auto* dev = dynamic_cast<SdlAudioDevice*>(&rt.audio())) dev->close();
    return 0;
}

}  // namespace engine::sdl
