/*
 * Records numbered events into a SQLite settings store at about one per millisecond, then keeps
 * committing until another process kills it.
 */
#include "support/outbox_child.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "engine/events/event_client.h"
#include "engine/settings.h"

bool outboxChildRequested() { return std::getenv("TESSALINE_OUTBOX_CHILD") != nullptr; }

int outboxChildMain() {
    std::string spec = std::getenv("TESSALINE_OUTBOX_CHILD");
    // For "s.db|E|50" the bars are at 4 and 6, which gives path "s.db", endpoint "E" and 50
    // events.
    size_t a = spec.find('|'), b = spec.find('|', a + 1);
    std::string path = spec.substr(0, a), endpoint = spec.substr(a + 1, b - a - 1);
    int events = std::stoi(spec.substr(b + 1));
    auto store = engine::openSqliteSettings(path);
    engine::EventClient client(*store, {"analytics", endpoint, "install-child", 1, 10000, {}});
    for (int seq = 0; seq < events; ++seq) {
        client.record("Tick", {{"seq", seq}});
        store->commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Must come before the marker file, whose presence tells the parent that the events are
    // stored.
    store->commitNow();
    std::ofstream(path + ".recorded") << events;
    for (;;) {  // until killed: acknowledged batches are deleted frame by frame
        store->commit();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
