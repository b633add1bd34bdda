#include <gtest/gtest.h>

#include "engine/backend/sdl/module_entry.h"
#include "engine/log.h"
#include "support/outbox_child.h"

int main(int argc, char** argv) {
    // The event outbox's crash test runs this binary as its child.
    if (outboxChildRequested()) return outboxChildMain();
    // Log lines are read through captures; keep the test output readable.
    engine::Log::setEchoToStderr(false);
    // The backend is linked in here; the game opens it as a module instead.
    engine::window_module::install(engine::sdl::linkedEntry());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
