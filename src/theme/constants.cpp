/*
 * Holds the colour tables and world names and resolves the link settings, sprite names and colours
 * that other code asks for. The two colour tables use different scales: dotColor can be used
 * directly, while dotStudioColor has to pass through getSotStudioColor. Links go through readLink,
 * which falls back from the stored setting to the run's configuration and then to the built-in
 * text.
 */
#include "theme/constants.h"

#include "analytics/config/game_config.h"
#include "engine/errors.h"
#include "engine/runtime.h"
#include "scene/provider.h"

namespace {
// Keeps components on the 0..255 scale, alpha included, so an entry is not yet a colour to draw
// with.
constexpr engine::Color studio(float r, float g, float b) { return {r, g, b, 255}; }
}  // namespace

// The position is the key: world tiles, ColorSetter and ColorName all index this table, so
// reordering it recolours the worlds. Components are already 0..1.
const std::array<engine::Color, 12> Constants::dotColor = {{
    {0.913725495f, 0.298039228f, 0.435294122f, 1},
    {0.980392158f, 0.411764711f, 0.f, 1},
    {0.156862751f, 0.670588255f, 0.890196085f, 1},
    {0.105882354f, 0.752941191f, 0.533333361f, 1},
    {1.f, 0.674509823f, 0.f, 1},
    {0.862745106f, 0.250980407f, 0.23137255f, 1},
    {0.356862754f, 0.694117665f, 0.184313729f, 1},
    {0.921568632f, 0.396078438f, 0.627451003f, 1},
    {0.607843161f, 0.325490206f, 0.611764729f, 1},
    {0.549019635f, 0.411764711f, 0.329411775f, 1},
    {0.749019623f, 0.686274529f, 0.501960814f, 1},
    {0.349019617f, 0.196078435f, 0.235294119f, 1},
}};

// Raw entries on the 0..255 scale, read by position. Entry 1, (166, 52, 44), comes out of
// getSotStudioColor as about (0.65, 0.20, 0.17).
const std::array<engine::Color, 64> Constants::dotStudioColor = {{
    studio(255, 255, 255), studio(166, 52, 44),   studio(299, 299, 299), studio(207, 80, 70),
    studio(60, 200, 216),  studio(85, 160, 98),   studio(134, 84, 34),   studio(48, 74, 93),
    studio(214, 83, 72),   studio(255, 217, 45),  studio(247, 178, 58),  studio(230, 230, 230),
    studio(70, 80, 93),    studio(117, 76, 36),   studio(154, 209, 75),  studio(57, 57, 57),
    studio(235, 235, 235), studio(243, 241, 211), studio(85, 96, 126),   studio(40, 86, 130),
    studio(255, 213, 134), studio(85, 96, 128),   studio(255, 213, 134), studio(204, 233, 249),
    studio(170, 193, 72),  studio(249, 181, 96),  studio(231, 156, 58),  studio(253, 186, 85),
    studio(247, 178, 58),  studio(253, 186, 85),  studio(112, 84, 42),   studio(251, 212, 144),
    studio(164, 111, 64),  studio(189, 124, 80),  studio(253, 186, 85),  studio(217, 184, 96),
    studio(229, 166, 65),  studio(255, 217, 44),  studio(238, 198, 25),  studio(247, 124, 41),
    studio(249, 181, 28),  studio(255, 193, 12),  studio(255, 193, 12),  studio(255, 193, 12),
    studio(249, 215, 113), studio(154, 217, 215), studio(0, 179, 227),   studio(231, 126, 36),
    studio(73, 94, 109),   studio(255, 222, 183), studio(170, 150, 140), studio(255, 145, 75),
    studio(255, 235, 210), studio(170, 131, 89),  studio(204, 203, 205), studio(255, 235, 210),
    studio(150, 205, 120), studio(159, 137, 118), studio(159, 137, 118), studio(255, 105, 95),
    studio(255, 165, 75),  studio(126, 92, 96),   studio(107, 103, 110), studio(70, 70, 85),
}};

// The names count from 1 and the index from 0, so entry 0 is "World 1".
const std::array<std::string, 10> Constants::worldName = {
    "World 1", "World 2", "World 3", "World 4", "World 5",
    "World 6", "World 7", "World 8", "World 9", "World 10",
};

std::string Constants::readLink(const Link& link) {
    // The deploy-time address (game_config.json's "links", named without the
    // "Link." of the setting) replaces the built-in one; a stored setting wins.
    std::string fallback = link.builtIn;
    // A key without the prefix skips the configuration and keeps the built-in value. With the
    // prefix, only the part after the dot is looked up.
    const std::string_view key = link.key, prefix = "Link.";
    if (key.starts_with(prefix)) {
        const auto& configured = GameConfig::forRun().links;
        if (auto it = configured.find(std::string(key.substr(prefix.size()))); it != configured.end()) fallback = it->second;
    }
    // Without a running engine there are no settings to ask, so the call still works and returns
    // the configured or built-in value.
    if (!engine::Runtime::hasCurrent()) return fallback;
    return engine::Runtime::current().settings().getString(link.key, fallback);
}

// These are functions because the value is resolved again on each call; a copy kept by a caller
// would miss a setting stored later.
std::string Constants::FACEBOOK_PAGE() { return readLink(FACEBOOK_PAGE_LINK); }
std::string Constants::TWITTER_PAGE() { return readLink(TWITTER_PAGE_LINK); }
std::string Constants::YOUTUBE_PAGE() { return readLink(YOUTUBE_PAGE_LINK); }
std::string Constants::DEVELOPER_PAGE() { return readLink(DEVELOPER_PAGE_LINK); }
std::string Constants::LINKEDIN_PAGE() { return readLink(LINKEDIN_PAGE_LINK); }
std::string Constants::SUPPORT_EMAIL() { return readLink(SUPPORT_EMAIL_LINK); }
std::string Constants::STORE_URL() { return readLink(STORE_URL_LINK); }
std::string Constants::PRIVACY_POLICY_URL() { return readLink(PRIVACY_POLICY_URL_LINK); }
std::string Constants::SPINDRA_URL() { return readLink(SPINDRA_URL_LINK); }

// Pads to two digits: 7 gives "DotShape_07" and 12 gives "DotShape_12". The index is not checked,
// and a negative one would put its minus sign after the zero.
std::string Constants::spriteNameOfIndex(int index) {
    return (index < 10 ? "DotShape_0" : "DotShape_") + std::to_string(index);
}

engine::SpriteRef Constants::getSpriteOfIndex(int index) { return Provider::getSprite(spriteNameOfIndex(index)); }

// An index outside the table raises an error, unlike getColorFor, which answers with black. The
// stored alpha is ignored and the result is opaque.
engine::Color Constants::getSotStudioColor(int index) {
    if (index < 0 || index >= int(dotStudioColor.size())) throw engine::IndexOutOfRangeException();
    const engine::Color& c = dotStudioColor[index];
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1};
}

// An enum can hold a value without a name through a cast, so the range is tested before the table
// is read. Color1 is 0 and gives the first entry.
engine::Color Constants::getColorFor(ColorName colorName) {
    int i = static_cast<int>(colorName);
    if (i < 0 || i >= int(dotColor.size())) return engine::Color::black();
    return dotColor[i];
}
