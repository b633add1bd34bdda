// The "Splash" screen: the first screen of every run.
#include "art/art.h"
#include "engine/runtime.h"
#include "progress/pref.h"
#include "scene/scene.h"
#include "startup/run_options.h"
#include "startup/run_wide.h"
#include "startup/splash_screen_manager.h"
#include "theme/flux.h"

namespace {

// The manager places the studio name at x = 1 with scale 0.8 in portrait;
// the lines sit left of it by the same amount, so they are centred under the
// quads.
constexpr float kLineOffsetX = -1.25f;

void addStudioLine(engine::GameObject& studio, const char* name, const char* text, float y, float fontSize,
                   bool bold) {
    engine::GameObject& line = studio.runtime().createObject(name, &studio);
    line.transform().localPosition = {kLineOffsetX, y, 0};
    auto* label = line.addComponent<engine::TextRenderer>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = engine::Color::clear();  // faded in by the manager
}

void buildSplash(engine::Runtime& rt) {
    art::registerAll();
    // The run-wide objects exist from the first screen on.
    createRunWideObjects(rt);
    rt.camera().backgroundColor = Flux::backgroundColor(Flux::storedNightMode());

    engine::GameObject& root = rt.createObject("SplashScreenManager");
    // The pops are interface sounds: the stored switch holds from the first frame.
    auto* source = root.addComponent<engine::AudioSource>();
    source->volume = rt.settings().getFloat(Pref::UI_VOLUME_STATUS, 1);
    auto* manager = root.addComponent<SplashScreenManager>();
    manager->quadGenerateAudio = engine::AudioLibrary::find("QuadPop");
    manager->quadGFX = engine::SpriteLibrary::find("Quad");
    manager->quickLoad = RunOptions::quickLoad;

    // Studio name, shown under the quads once they have gathered.
    engine::GameObject& studio = rt.createObject("StudioName", &root);
    addStudioLine(studio, "Text0", "CORVANE", 0, 0.55f, true);
    addStudioLine(studio, "Text1", "GAMES", -0.5f, 0.32f, false);
    studio.setActive(false);
}

engine::ScreenRegistration splash(Scene::SPLASH, buildSplash);

}  // namespace
