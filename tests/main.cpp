#include <gtest/gtest.h>

#include "engine/log.h"

int main(int argc, char** argv) {
    // Log lines are read through captures; keep the test output readable.
    engine::Log::setEchoToStderr(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
