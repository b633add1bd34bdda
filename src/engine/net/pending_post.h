#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http_post.h"

namespace engine::net {

// A JSON POST that runs on its own while its owner polls it, for a program
// without worker threads (the browser build, on the browser's fetch): the
// frame loop asks once per frame and never waits. Dropping it abandons the
// request. Who decides what to send, and when again, is the caller's business.
class PendingPost {
public:
    virtual ~PendingPost() = default;
    // The outcome once the request has finished, else nothing.
    virtual std::optional<PostResult> poll() = 0;
};

using StartPost =
    std::function<std::unique_ptr<PendingPost>(const std::string& url, const std::string& body, long timeoutMs)>;

// Sends at once a request the browser carries on after the page is gone
// (the page is being hidden or closed); true when the browser took it. No
// reply ever comes back.
using SendAfterPage = std::function<bool(const std::string& url, const std::string& body)>;

// The browser's own fetch, and its keepalive fetch for the last requests;
// empty functions where there is no browser (the desktop posts from a
// worker thread).
StartPost browserPost();
SendAfterPage browserBeacon();

}  // namespace engine::net
