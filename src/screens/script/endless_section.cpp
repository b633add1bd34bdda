// The `endless` section of a scripted-session dump: the streak counter, the
// stored best streak and how many new bests this run has celebrated.
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "progress/endless/dot_infinity_counter.h"
#include "progress/endless/endless_best.h"
#include "screens/board/endless_streak_best.h"

namespace {

engine::ScriptSectionRegistration endless("endless", [](engine::Runtime& rt) -> nlohmann::json {
    return {{"counter", DotInfinityCounter::counter},
            {"best", endless_best::best(rt.settings())},
            {"celebrations", EndlessStreakBest::celebrations}};
});

}  // namespace
