#pragma once

// Configuration record of the utility library; nothing reads it yet.
struct UtilityConfiguration {
    bool isDebug = false;
};
