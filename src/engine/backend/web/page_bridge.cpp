// Functions the page calls into the running game (emscripten builds only):
// the browser's back navigation as the back key, and, for the end-to-end
// test, the scripted-session dump and the page position of a point word
// ("cell 7", "object Name", ...) as fractions of the canvas.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <sstream>
#include <string>

#include "engine/backend/web/page_bridge.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "engine/script/script_runner.h"

namespace engine::web {
namespace {
Runtime* g_runtime = nullptr;
std::string g_reply;

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
}  // namespace

void attachPageBridge(Runtime& rt) { g_runtime = &rt; }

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

EMSCRIPTEN_KEEPALIVE const char* tessaline_dump() {
    using namespace engine::web;
    if (!g_runtime) return "null";
    std::ostringstream out, err;
    engine::script::ScriptRunner runner(*g_runtime, out, err);
    g_reply = runner.snapshot().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
