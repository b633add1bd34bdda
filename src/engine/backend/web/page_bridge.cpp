// Functions the page calls into the running game (emscripten builds only):
// the browser's back navigation as the back key, the stop when another tab
// takes the stored progress over, the event deliveries' replies and the
// page being hidden, and, for the end-to-end
// test, the scripted-session dump and the page position of a point word
// ("cell 7", "object Name", ...) as fractions of the canvas.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <sstream>
#include <string>

#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/web/page_bridge.h"
#include "engine/events/polled_delivery.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "engine/script/script_runner.h"

namespace engine::web {
namespace {
Runtime* g_runtime = nullptr;
std::string g_reply;
// One scripted session for the page's whole life, so that a dump's "log"
// holds the lines written since the previous dump, as in a script.
std::ostringstream g_out, g_err;
engine::script::ScriptRunner* g_runner = nullptr;

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
}  // namespace

void attachPageBridge(Runtime& rt) {
    g_runtime = &rt;
    g_runner = new engine::script::ScriptRunner(rt, g_out, g_err);  // lives as long as the page
}

}  // namespace engine::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void tessaline_back() {
    // Straight into the runtime's input queue, like a pressed and released
    // Escape: events pushed into SDL's queue from the page do not reach the
    // game's poll in the browser.
    if (!engine::web::g_runtime) return;
    engine::web::g_runtime->input().keyDown(engine::Key::Back);
    engine::web::g_runtime->input().keyUp(engine::Key::Back);
}

// Another tab plays now: whatever is pending is committed, and then no frame
// runs and no sound plays here, so this tab writes nothing more.
EMSCRIPTEN_KEEPALIVE void tessaline_stop() {
    using namespace engine::web;
    if (!g_runtime) return;
    g_runtime->flushSettings();
    emscripten_cancel_main_loop();
    if (auto* device = dynamic_cast<engine::sdl::SdlAudioDevice*>(&g_runtime->audio())) device->close();
}

// An event delivery's reply has come: taken at once, so an acknowledged
// batch is deleted (and committed) in the reply's own task. 1: committed.
EMSCRIPTEN_KEEPALIVE int tessaline_events_poll() { return engine::PolledDelivery::pollAll() ? 1 : 0; }

// The page is being hidden or closed: what is pending is committed, and
// the events left go out in beacons. 1: something was committed.
EMSCRIPTEN_KEEPALIVE int tessaline_page_hidden() {
    using namespace engine::web;
    if (!g_runtime) return 0;
    const uint64_t before = g_runtime->settings().savedCommits();
    g_runtime->flushSettings();
    engine::PolledDelivery::sendAllBeforeLeaving();
    return g_runtime->settings().savedCommits() != before ? 1 : 0;
}

// For the end-to-end test: the events the deliveries still keep.
EMSCRIPTEN_KEEPALIVE int tessaline_events_kept() { return int(engine::PolledDelivery::keptAll()); }

EMSCRIPTEN_KEEPALIVE const char* tessaline_dump() {
    using namespace engine::web;
    if (!g_runner) return "null";
    g_out.str("");
    g_runner->run("dump\n");
    g_reply = g_out.str();
    while (!g_reply.empty() && g_reply.back() == '\n') g_reply.pop_back();
    if (g_reply.empty()) g_reply = g_runner->snapshot().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);  // a game that quit runs no script line
    return g_reply.c_str();
}

// Runs one command that the game adds to scripted sessions ("level 7 159",
// "screen GamePlay"); returns "ok" or the reason it was refused.
EMSCRIPTEN_KEEPALIVE const char* tessaline_command(const char* lineText) {
    using namespace engine::web;
    auto words = splitWords(lineText ? lineText : "");
    if (!g_runtime || words.empty()) return "no command";
    const auto* command = engine::ScriptExtensions::command(words[0]);
    if (!command) return "unknown command";
    try {
        (*command)(*g_runtime, {words.begin() + 1, words.end()});
    } catch (const std::exception& e) {
        g_reply = e.what();
        return g_reply.c_str();
    }
    return "ok";
}

EMSCRIPTEN_KEEPALIVE const char* tessaline_point(const char* wordsText) {
    using namespace engine::web;
    if (!g_runtime || !wordsText) return "null";
    auto words = splitWords(wordsText);
    if (words.empty()) return "null";
    float x = 0, y = 0;
    if (words[0] == "object") {
        // The rest of the text is the name, blanks included, as for tap-object.
        std::string name = std::string(wordsText).substr(std::string(wordsText).find("object") + 7);
        engine::GameObject* go = g_runtime->find(name);
        if (!go) return "null";
        engine::Vec3 p = go->transform().position();
        x = p.x;
        y = p.y;
    } else {
        const auto* resolve = engine::ScriptExtensions::pointResolver(words[0]);
        try {
            if (!resolve || !(*resolve)(*g_runtime, {words.begin() + 1, words.end()}, x, y)) return "null";
        } catch (const std::exception&) {
            return "null";
        }
    }
    engine::Vec2 pixel = g_runtime->camera().worldToScreen({x, y, 0});
    float w = float(g_runtime->camera().pixelWidth()), h = float(g_runtime->camera().pixelHeight());
    // Page coordinates run from the top left; the camera's pixels from the bottom left.
    g_reply = "[" + std::to_string(pixel.x / w) + "," + std::to_string(1 - pixel.y / h) + "]";
    return g_reply.c_str();
}
}
#endif
