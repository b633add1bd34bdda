// The HTTP clients in the browser build, on the browser's own fetch: the GET
// (through emscripten's fetch API) is asynchronous and polled once per frame
// like the libcurl one; the JSON POST is a fetch polled the same way, and
// the beacon hands a last request to the browser as the page goes. The
// blocking POST has no worker thread to run on in the page and reports that
// it cannot send. Elsewhere only the empty factories are compiled.
#include "engine/net/pending_post.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/net/http_get.h"
#include "engine/net/http_post.h"

// The page's fetch: a POST with a JSON body and a time limit, cross-origin
// without credentials (a collector elsewhere allows it by CORS). Its outcome
// waits in Module.tessalinePosts until polled: the status, or 0 for no
// reply; the page is told at once (Module.tessalinePostDone) so that an
// acknowledged batch can be deleted in the same task.
EM_JS(int, tessaline_post_start, (const char* url, const char* body, int timeoutMs), {
    var posts = Module.tessalinePosts = Module.tessalinePosts || { next: 1, done: {}, abort: {} };
    var id = posts.next++;
    var control = typeof AbortController === 'function' ? new AbortController() : null;
    var finish = function (status) {
        clearTimeout(timer);
        if (!(id in posts.abort)) return;
        delete posts.abort[id];
        posts.done[id] = status;
        if (Module.tessalinePostDone) Module.tessalinePostDone();
    };
    var timer = setTimeout(function () { if (control) control.abort(); finish(0); }, timeoutMs);
    posts.abort[id] = function () { clearTimeout(timer); delete posts.abort[id]; if (control) control.abort(); };
    fetch(UTF8ToString(url), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: UTF8ToString(body),
                               mode: 'cors', credentials: 'omit', cache: 'no-store', signal: control ? control.signal : undefined })
        .then(function (r) { finish(r.status); }, function () { finish(0); });
    return id;
});
// -1 while running; else the status (0: no reply), once.
EM_JS(int, tessaline_post_poll, (int id), {
    var posts = Module.tessalinePosts;
    if (!posts || !(id in posts.done)) return -1;
    var status = posts.done[id];
    delete posts.done[id];
    return status;
});
EM_JS(void, tessaline_post_abandon, (int id), {
    var posts = Module.tessalinePosts;
    if (!posts) return;
    if (posts.abort[id]) posts.abort[id]();
    delete posts.done[id];
});
// A keepalive fetch, which the browser finishes after the page is gone
// (unlike sendBeacon it can leave credentials out, so a collector that
// allows any origin takes it). The browser carries at most 64 KiB of them
// at once; a body that would pass that is not sent (0), and waits.
EM_JS(int, tessaline_beacon, (const char* url, const char* body), {
    var text = UTF8ToString(body);
    var bytes = new Blob([text]).size;
    var carried = Module.tessalineKeepaliveBytes || 0;
    if (carried + bytes > 60000) return 0;
    Module.tessalineKeepaliveBytes = carried + bytes;
    var done = function () { Module.tessalineKeepaliveBytes -= bytes; };
    try {
        fetch(UTF8ToString(url), { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: text,
                                   keepalive: true, mode: 'cors', credentials: 'omit', cache: 'no-store' })
            .then(done, done);
        return 1;
    } catch (e) {
        done();
        return 0;
    }
});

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

namespace {
class FetchPost : public PendingPost {
public:
    FetchPost(const std::string& url, const std::string& body, long timeoutMs)
        : id_(tessaline_post_start(url.c_str(), body.c_str(), int(timeoutMs))) {}
    ~FetchPost() override {
        if (!finished_) tessaline_post_abandon(id_);
    }
    std::optional<PostResult> poll() override {
        if (finished_) return result_;
        const int status = tessaline_post_poll(id_);
        if (status < 0) return std::nullopt;
        finished_ = true;
        result_.connected = status > 0;
        result_.status = status;
        if (status == 0) result_.error = "no reply (refused, offline, timed out, or not allowed by the server's CORS)";
        return result_;
    }

private:
    int id_;
    bool finished_ = false;
    PostResult result_;
};
}  // namespace

StartPost browserPost() {
    return [](const std::string& url, const std::string& body, long timeoutMs) -> std::unique_ptr<PendingPost> {
        return std::make_unique<FetchPost>(url, body, timeoutMs);
    };
}

SendAfterPage browserBeacon() {
    return [](const std::string& url, const std::string& body) { return tessaline_beacon(url.c_str(), body.c_str()) != 0; };
}

}  // namespace engine::net

#else

namespace engine::net {
StartPost browserPost() { return {}; }
SendAfterPage browserBeacon() { return {}; }
}  // namespace engine::net

#endif
