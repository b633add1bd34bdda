// The game executable: reads the command line, opens the settings store in
// the data folder, boots the runtime on the splash screen and runs it in the
// window or headless (a fixed number of frames, or a scripted session).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/folder_claim.h"
#include "analytics/config/game_config.h"
#include "app/script_game_commands.h"
#include "app/store_opening.h"
#include "app/version.h"
#include "art/app_icon.h"
#include "engine/backend/headless.h"
#include "engine/events/event_delivery.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/backend/window_module.h"
#ifdef __EMSCRIPTEN__
#include "engine/backend/sdl/module_entry.h"
#endif
#include "engine/backend/web/page_bridge.h"
#include "engine/folder_lock.h"
#include "engine/runtime.h"
#include "engine/script/script_runner.h"
#include "scene/scene.h"
#include "startup/run_options.h"

namespace {

uint32_t seedFor(const AppOptions& o) {
    if (o.seed) return *o.seed;
    // Headless runs replay exactly by default; the window draws a new game.
    if (o.headless) return 1;
    return uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

void applyRunOptions(const AppOptions& o) {
    RunOptions::quickLoad = o.quickLoad;
    RunOptions::adsEnabled = o.ads;
    RunOptions::exportMode = o.exportMode;
    RunOptions::exportDir = o.exportDir;
}

void boot(engine::Runtime& rt) {
    if (!engine::Registry::screen(Scene::SPLASH)) {
        engine::Log::error("No \"" + Scene::SPLASH + "\" screen is registered; nothing to show");
        return;
    }
    rt.loadScreenNow(Scene::SPLASH);
}

// Renders the application icon for the install step; needs no display or
// store. The PNG file is written by the window module's PNG writer.
int writeIcon(const std::string& file, int size) {
    engine::Canvas canvas(size, size);
    art::paintAppIcon(canvas);
    const engine::window_module::Entry* backend = engine::window_module::get();
    if (!backend) {
        std::fprintf(stderr, "tessaline: cannot write %s: %s\n", file.c_str(),
                     engine::window_module::unavailableReason().c_str());
        return 1;
    }
    if (!backend->writePng(file, size, size, reinterpret_cast<const uint8_t*>(canvas.pixels().data()))) {
        std::fprintf(stderr, "tessaline: cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

int runHeadless(engine::Runtime& rt, const AppOptions& o) {
    if (!o.script.empty()) {
        registerGameScriptCommands();
        engine::script::ScriptRunner runner(rt, std::cout, std::cerr);
        return runner.runFile(o.script);
    }
    engine::headless::runFrames(rt, int(*o.frames));
    return 0;
}

// The window backend of a run with a window (nullptr in a headless run).
const engine::window_module::Entry* windowBackend = nullptr;

// The window's dialog for a store that cannot be used at start.
DamagedStoreChoice askInWindow(const std::string& message, bool offerMoveAside) {
    switch (windowBackend->askAboutStore(message, offerMoveAside)) {
        case engine::sdl::StoreDialogChoice::MoveAside: return DamagedStoreChoice::MoveAside;
        case engine::sdl::StoreDialogChoice::Quit: return DamagedStoreChoice::Quit;
        case engine::sdl::StoreDialogChoice::NoDialog: break;
    }
    return DamagedStoreChoice::CannotAsk;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "tessaline: %s\n", error.c_str());
        return 2;
    }
    const AppOptions& o = *parsed;
    if (o.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (o.version) {
        std::puts(versionLine("tessaline").c_str());
        return 0;
    }
    // The terminal shows warnings and errors; the log (dumps, expect-log) keeps every line.
    engine::Log::setVerbose(o.verbose);
#ifdef __EMSCRIPTEN__
    engine::window_module::install(engine::sdl::linkedEntry());
#endif
    if (!o.iconFile.empty()) return writeIcon(o.iconFile, o.iconSize);
    // Opened before anything that may need a dialog; a headless run never
    // loads it.
    if (!o.headless && !(windowBackend = engine::window_module::get())) {
        std::fprintf(stderr, "tessaline: %s (--headless runs without a window)\n",
                     engine::window_module::unavailableReason().c_str());
        return 1;
    }

    std::filesystem::path folder = dataFolderFor(o.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // One running game per data folder: a second one would write its stale
    // copy of the progress over the first one's.
    engine::FolderLock lock;
#ifdef __EMSCRIPTEN__
    const TellPlayer tellInWindow;
#else
    const TellPlayer tellInWindow = [](const std::string& sentence) { windowBackend->showStartProblem(sentence); };
#endif
    if (!claimDataFolder(folder, lock, o.headless ? TellPlayer{} : tellInWindow, stderr)) return 1;
    // In the browser the player cannot reach the file: whatever is wrong with
    // it, the page offers to set it aside (never to delete it).
#ifdef __EMSCRIPTEN__
    const bool offerMoveAsideAlways = true;
#else
    const bool offerMoveAsideAlways = false;
#endif
    std::unique_ptr<engine::SettingsStore> store = openStoreOrExplain(
        (folder / "prefs.sqlite").string(), o.headless ? AskAboutStore{} : askInWindow, stderr, offerMoveAsideAlways);
    if (!store) return 1;

    // Owned here, but in the browser the frames run after main has returned,
    // so there the runtime is handed over to the page for good.
    auto runtime = std::make_unique<engine::Runtime>(std::move(store));
    engine::Runtime& rt = *runtime;
    // After the runtime exists: constructing it resets the game's run state.
    applyRunOptions(o);
    std::vector<std::filesystem::path> configFiles{folder / "game_config.json"};
#ifdef __EMSCRIPTEN__
    // The page copies the game_config.json served beside index.html here
    // before main runs; the data folder's file still comes after it.
    configFiles.insert(configFiles.begin(), "/page/game_config.json");
#endif
    GameConfig::use(GameConfig::load(configFiles, std::getenv("TESSALINE_REMOTE_KEY")));
    rt.random().seed(seedFor(o));
    rt.platform().kind = o.editor ? engine::PlatformKind::DesktopEditor : engine::PlatformKind::TouchDevice;
    rt.camera().setViewport(o.width, o.height);
    boot(rt);

#ifdef __EMSCRIPTEN__
    registerGameScriptCommands();  // the page's test hooks read the same points and dump sections
    engine::web::attachPageBridge(rt);
    runtime.release();
#endif
    int code = 0;
    if (o.headless) code = runHeadless(rt, o);
    else {
        engine::sdl::WindowOptions window;
        window.width = o.width;
        window.height = o.height;
        window.fitToDisplay = !o.sizeGiven;
        constexpr int kWindowIconSize = 64;
        engine::Canvas icon(kWindowIconSize, kWindowIconSize);
        art::paintAppIcon(icon);
        window.iconPixels = icon.pixels();
        window.iconSize = kWindowIconSize;
        code = windowBackend->runWindow(rt, window);
    }
    // Pending events (those of the last frames too) get two seconds to go
    // out; the rest stay for the next run. The close's commit deletes the
    // sent; the run's verdict is the commit made once nothing else holds
    // rows for the store, so what is said here is what the file keeps.
    rt.flushSettings();
    engine::EventDelivery::drainAll(std::chrono::seconds(2));
    std::unique_ptr<engine::SettingsStore> kept = rt.close();
    if (!kept->commitNow()) {
        std::fprintf(stderr, "tessaline: progress could not be saved: %s\n",
                     kept->saveProblem().value_or("unknown reason").c_str());
        return code == 0 ? 1 : code;
    }
    return code;
}
