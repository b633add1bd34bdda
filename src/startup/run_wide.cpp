#include "startup/run_wide.h"

#include "engine/runtime.h"

void createRunWideObjects(engine::Runtime& runtime) {
    // Order matters: the input manager looks up "LevelStateSaver" when created.
    static const char* const kRunWide[] = {"LevelStateSaver", "InputManager", "FocusRing", "MusicPlayer",
                                           "AnalyticsManager", "AttributionManager", "RemoteFetch", "SaveNotice"};
    for (const char* name : kRunWide) {
        const engine::Template* t = engine::Registry::findTemplate(name);
        if (!t || runtime.find(name)) continue;
        engine::GameObject& go = runtime.instantiate(*t);
        go.name = name;  // found by its plain name
        go.markSurvivesScreenChange();
    }
}
