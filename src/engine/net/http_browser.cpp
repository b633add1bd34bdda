// The HTTP clients in the browser build, on the browser's own fetch (through
// emscripten's fetch API): the GET is asynchronous and polled once per frame
// like the libcurl one; the blocking POST has no worker thread to run on in
// the page and reports that it cannot send. Compiled to nothing elsewhere.
#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/net/http_get.h"
#include "engine/net/http_post.h"

namespace engine::net {

namespace {
struct FetchState {
    bool done = false;
    bool failed = false;
};
void finished(emscripten_fetch_t* f) { static_cast<FetchState*>(f->userData)->done = true; }
void failed(emscripten_fetch_t* f) {
    auto* state = static_cast<FetchState*>(f->userData);
    state->done = true;
    state->failed = f->status == 0;  // no reply at all: refused, offline, blocked
}
}  // namespace

struct HttpGet::Handles {
    emscripten_fetch_t* fetch = nullptr;
    FetchState state;
};

HttpGet::HttpGet(const std::string& url, Options options) : h_(std::make_unique<Handles>()), options_(options) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        outcome_ = Outcome::ConnectionError;
        error_ = "not a web address";
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = unsigned(options.timeoutMs);
    attr.onsuccess = finished;
    attr.onerror = failed;
    attr.userData = &h_->state;
    h_->fetch = emscripten_fetch(&attr, url.c_str());
}

HttpGet::~HttpGet() {
    if (h_ && h_->fetch) emscripten_fetch_close(h_->fetch);  // also cancels one in flight
}

size_t HttpGet::onData(char*, size_t, size_t, void*) { return 0; }

bool HttpGet::poll() {
    if (outcome_ != Outcome::Pending) return true;
    if (!h_->state.done) return false;
    emscripten_fetch_t* f = h_->fetch;
    if (h_->state.failed) {
        outcome_ = Outcome::ConnectionError;
        error_ = "no reply (the browser refused or could not reach the address)";
    } else if (uint64_t(f->numBytes) > options_.maxBody) {
        overflow_ = true;
        outcome_ = Outcome::TooLarge;
        error_ = "reply larger than " + std::to_string(options_.maxBody) + " bytes";
    } else {
        outcome_ = Outcome::Reply;
        status_ = f->status;
        body_.assign(f->data, size_t(f->numBytes));
    }
    return true;
}

PostResult postJson(const std::string&, const std::string&, long, const std::atomic<bool>*) {
    PostResult r;
    r.error = "sending from a worker thread is not available in the browser build";
    return r;
}

}  // namespace engine::net
#endif
