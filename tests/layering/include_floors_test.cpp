// The floors of the source tree hold: no file below the screens includes a
// screen header, the engine and the shared scene words include no game
// header, game code includes no platform library header. The planted-file
// cases show that the check sees each kind of breach and lets the allowed
// includes pass.
#include "layering/include_floors.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/store_files.h"

namespace fs = std::filesystem;

namespace {

std::string listed(const std::vector<IncludeBreach>& breaches) {
    std::string text;
    for (const auto& b : breaches) text += b.describe() + "\n";
    return text;
}

void plant(const fs::path& root, const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
}

}  // namespace

TEST(IncludeFloors, TheSourceTreeKeepsItsFloors) {
    const auto breaches = findIncludeBreaches(fs::path(TESSALINE_SOURCE_DIR) / "src");
    EXPECT_TRUE(breaches.empty()) << listed(breaches);
}

struct PlantedInclude {
    std::string file;
    std::string line;
    bool breach;
};

TEST(IncludeFloors, EachPlantedIncludeIsJudgedByItsFolder) {
    const std::vector<PlantedInclude> cases = {
        {"puzzle/board/rules.cpp", "#include \"screens/board/generator.h\"", true},
        {"theme/colours.h", "  #  include \"screens/ui/ui_kit.h\" // indented", true},
        {"startup/splash_screen.cpp", "#include \"screens/scene.h\"", true},
        {"engine/runtime.cpp", "#include \"puzzle/board/tile_info.h\"", true},
        {"engine/net/http.cpp", "#include \"scene/tags.h\"", true},
        {"scene/tags.h", "#include \"theme/constants.h\"", true},
        {"puzzle/search/search.cpp", "#include <SDL.h>", true},
        {"progress/store.cpp", "#include <sqlite3.h>", true},
        {"analytics/send.cpp", "#include <curl/curl.h>", true},
        {"screens/window.cpp", "#include <SDL_ttf.h>", true},
        // Allowed: the screens and the program include screens; each floor
        // includes the scene words and the engine; the engine its libraries.
        {"screens/board/board_screen.cpp", "#include \"screens/board/generator.h\"", false},
        {"app/main.cpp", "#include \"screens/board/generator.h\"", false},
        {"puzzle/board/rules.cpp", "#include \"scene/scene.h\"", false},
        {"scene/scene.cpp", "#include \"engine/runtime.h\"", false},
        {"engine/backend/sdl/window.cpp", "#include <SDL.h>", false},
        {"engine/store.cpp", "#include <sqlite3.h>", false},
        {"puzzle/search/search.cpp", "#include <string>", false},
        {"puzzle/board/rules.cpp", "// #include \"screens/board/generator.h\" in a comment", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.line);
        ScratchFolder scratch("include-floors");
        plant(scratch.path(), c.file, "#pragma once\n\n" + c.line + "\n");
        const auto breaches = findIncludeBreaches(scratch.path());
        ASSERT_EQ(breaches.size(), c.breach ? 1u : 0u) << listed(breaches);
        if (c.breach) {
            EXPECT_EQ(breaches[0].file, c.file);
            EXPECT_EQ(breaches[0].line, 3);
        }
    }
}
