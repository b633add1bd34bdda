#pragma once

// Lets the page reach the running game (see page_bridge.cpp).
namespace engine {
class Runtime;
}

namespace engine::web {
void attachPageBridge(Runtime& rt);
}
