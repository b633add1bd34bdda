#pragma once
#include <atomic>
#include <string>

namespace engine::net {

// A blocking JSON POST for worker threads (never the frame loop). `abort`,
// when given, is checked while the transfer runs and ends it early.
struct PostResult {
    bool connected = false;  // a reply with a status arrived
    long status = 0;
    std::string error;  // when not connected
    bool ok() const { return connected && status >= 200 && status < 300; }
};

PostResult postJson(const std::string& url, const std::string& body, long timeoutMs,
                    const std::atomic<bool>* abort = nullptr);

}  // namespace engine::net
