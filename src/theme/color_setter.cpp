/*
 * Chooses at most one entry of the world colour table when the object is created and writes it to
 * the sprite. The name is tested before the tag and the flag, and both the table index and the
 * progress store are checked, with an exception on failure. The colour is looked up before the
 * sprite, so a bad set-up raises its error even on an object without one.
 */
#include "theme/color_setter.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "theme/constants.h"

namespace {

// Two blanks in a row yield an empty word between them, which parseInteger then rejects.
std::vector<std::string> splitAtBlanks(const std::string& s) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == ' ')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// A whole decimal number, optionally signed and surrounded by white space.
int parseInteger(const std::string& text) {
    size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Empty text, blanks alone or a lone sign end up here.
    if (i == end) throw engine::FormatException();
    long long value = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') throw engine::FormatException();
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps the value small, so a long run of digits cannot overflow
        // the long long.
        if (value > 2147483648LL) throw engine::FormatException("Value was either too large or too small for an Int32.");
    }
    return int(negative ? -value : value);
}

const engine::Color& worldEntry(int index) {
    if (index < 0 || index >= int(Constants::dotColor.size())) throw engine::IndexOutOfRangeException();
    return Constants::dotColor[size_t(index)];
}

// The progress store must exist before an object that needs the current world is created.
int currentWorldNum() {
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (!store) throw engine::NullReferenceException();
    return store->worldNum;
}

}  // namespace

void ColorSetter::Awake() {
    const std::string& objectName = gameObject().name;
    const std::string& tag = gameObject().tag;
    const engine::Color* chosen = nullptr;
    if (objectName.find("World") != std::string::npos) {
        std::vector<std::string> words = splitAtBlanks(objectName);
        if (words.size() < 2) throw engine::IndexOutOfRangeException();
        // "World 3" splits into "World" and "3" and takes entry 3, the fourth colour.
        chosen = &worldEntry(parseInteger(words[1]));
    } else if (tag == Tags::LEVEL) {
        // On the endless screen each object draws its own number, and the progress store is not
        // needed.
        int index = Scene::CURRENT_SCENE == Scene::DOT_INFINITY
                        ? runtime().random().range(0, int(Constants::dotColor.size()))
                        : currentWorldNum();
        chosen = &worldEntry(index);
    } else if (tag == "Player" || worldColor) {
        chosen = &worldEntry(currentWorldNum());
    }
    if (!chosen) return;
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->color = *chosen;
}
