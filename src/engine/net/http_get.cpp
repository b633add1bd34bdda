#include "engine/net/http_get.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/curl_setup.h"

namespace engine::net {

// libcurl's multi interface driven by its socket and timer callbacks. A small
// watcher thread only waits for the sockets libcurl asks about (or its timer)
// and raises a flag; every transfer step runs in poll() on the calling
// (frame) thread. A frame with nothing to do costs one flag read, so a
// request in flight does not slow the frame loop.
struct HttpGet::Handles {
    const Curl* curl = nullptr;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    // Shared with the watcher.
    std::mutex lock;
    bool timerSet = false;
    bool timerFired = false;
    std::chrono::steady_clock::time_point timerAt;
    std::condition_variable consumed;
    // socket -> CURL_POLL_* and the registration it belongs to: libcurl may
    // close a socket and open another with the same number (a redirect), and
    // a readiness seen on the old one must not reach the new one.
    struct Watched {
        int what = 0;
        unsigned long long registration = 0;
    };
    std::map<curl_socket_t, Watched> watch;
    unsigned long long registrations = 0;
    struct Ready {
        curl_socket_t socket;
        int mask;  // CURL_CSELECT_*
        unsigned long long registration;
    };
    std::vector<Ready> ready;
    std::atomic<bool> activity{false};
    bool stop = false;
    int wake[2] = {-1, -1};
    std::thread watcher;

    void nudge() const {
        char b = 1;
        if (wake[1] >= 0) (void)!::write(wake[1], &b, 1);
    }

    void watchLoop() {
        std::vector<pollfd> fds;
        std::vector<unsigned long long> polled;  // registration of fds[i + 1]
        std::unique_lock<std::mutex> hold(lock);
        while (!stop) {
            // Wait until the frame has taken the last readiness, so a socket
            // that stays readable is not reported over and over.
            consumed.wait(hold, [&] { return stop || !activity.load(); });
            if (stop) break;
            fds.assign(1, pollfd{wake[0], POLLIN, 0});
            polled.clear();
            for (auto [s, w] : watch) {
                short ev = 0;
                if (w.what == CURL_POLL_IN || w.what == CURL_POLL_INOUT) ev |= POLLIN;
                if (w.what == CURL_POLL_OUT || w.what == CURL_POLL_INOUT) ev |= POLLOUT;
                if (!ev) continue;
                fds.push_back(pollfd{s, ev, 0});
                polled.push_back(w.registration);
            }
            int waitMs = 1000;
            if (timerSet) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timerAt -
                                                                                  std::chrono::steady_clock::now());
                waitMs = int(std::max<long long>(0, std::min<long long>(waitMs, left.count() + 1)));
            }
            hold.unlock();
            ::poll(fds.data(), nfds_t(fds.size()), waitMs);
            hold.lock();
            if (timerSet && std::chrono::steady_clock::now() >= timerAt) {
                timerSet = false;
                timerFired = true;
            }
            if (fds[0].revents) {
                char sink[64];
                while (::read(wake[0], sink, sizeof sink) > 0) {
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!fds[i].revents) continue;
                // Only for the socket libcurl still has under that number.
                auto now = watch.find(fds[i].fd);
                if (now == watch.end() || now->second.registration != polled[i - 1]) continue;
                if (fds[i].revents & POLLNVAL) continue;  // closed meanwhile
                int mask = 0;
                if (fds[i].revents & (POLLIN | POLLHUP)) mask |= CURL_CSELECT_IN;
                if (fds[i].revents & POLLOUT) mask |= CURL_CSELECT_OUT;
                if (fds[i].revents & POLLERR) mask |= CURL_CSELECT_ERR;
                ready.push_back(Ready{fds[i].fd, mask, polled[i - 1]});
            }
            if (!ready.empty() || timerFired) activity = true;
        }
    }

    static int onSocket(CURL*, curl_socket_t s, int what, void* self, void*) {
        auto* h = static_cast<Handles*>(self);
        {
            std::lock_guard<std::mutex> g(h->lock);
            if (what == CURL_POLL_REMOVE) {
                h->watch.erase(s);
                // A readiness of the socket just closed is no news for the next one.
                std::erase_if(h->ready, [s](const Ready& r) { return r.socket == s; });
            } else {
                auto [it, added] = h->watch.try_emplace(s);
                if (added) it->second.registration = ++h->registrations;
                it->second.what = what;
            }
        }
        h->nudge();
        return 0;
    }
    static int onTimer(CURLM*, long timeoutMs, void* self) {
        auto* h = static_cast<Handles*>(self);
        {
            std::lock_guard<std::mutex> g(h->lock);
            h->timerSet = timeoutMs >= 0;
            if (h->timerSet) h->timerAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        }
        h->nudge();
        return 0;
    }
};

HttpGet::HttpGet(const std::string& url, Options options) : h_(std::make_unique<Handles>()), options_(options) {
    h_->curl = ensureCurl();
    if (!h_->curl) {
        outcome_ = Outcome::ConnectionError;
        error_ = unavailableReason();
        return;
    }
    const Curl& curl = *h_->curl;
    h_->multi = curl.multi_init();
    h_->easy = curl.easy_init();
    if (!h_->multi || !h_->easy || ::pipe2(h_->wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        outcome_ = Outcome::ConnectionError;
        error_ = "cannot set up the HTTP client";
        return;
    }
    CURL* e = h_->easy;
    curl.easy_setopt(e, CURLOPT_URL, url.c_str());
    restrictToWeb(curl, e);
    curl.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl.easy_setopt(e, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl.easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpGet::onData);
    curl.easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl.easy_setopt(e, CURLOPT_ERRORBUFFER, h_->errorText);
    curl.multi_setopt(h_->multi, CURLMOPT_SOCKETFUNCTION, &Handles::onSocket);
    curl.multi_setopt(h_->multi, CURLMOPT_SOCKETDATA, h_.get());
    curl.multi_setopt(h_->multi, CURLMOPT_TIMERFUNCTION, &Handles::onTimer);
    curl.multi_setopt(h_->multi, CURLMOPT_TIMERDATA, h_.get());
    h_->watcher = std::thread([h = h_.get()] { h->watchLoop(); });
    curl.multi_add_handle(h_->multi, e);  // sets the first timer: the transfer starts at the next poll
}

HttpGet::~HttpGet() {
    if (h_->watcher.joinable()) {
        {
            std::lock_guard<std::mutex> g(h_->lock);
            h_->stop = true;
        }
        h_->consumed.notify_all();
        h_->nudge();
        h_->watcher.join();
    }
    if (h_->multi && h_->easy) h_->curl->multi_remove_handle(h_->multi, h_->easy);
    if (h_->easy) h_->curl->easy_cleanup(h_->easy);
    if (h_->multi) h_->curl->multi_cleanup(h_->multi);
    for (int fd : h_->wake)
        if (fd >= 0) ::close(fd);
}

size_t HttpGet::onData(char* data, size_t size, size_t count, void* self) {
    auto* me = static_cast<HttpGet*>(self);
    size_t n = size * count;
    if (me->body_.size() + n > me->options_.maxBody) {
        me->overflow_ = true;
        return 0;  // ends the transfer with a write error
    }
    me->body_.append(data, n);
    return n;
}

bool HttpGet::poll() {
    if (outcome_ != Outcome::Pending) return true;
    Handles& h = *h_;
    if (!h.activity.load(std::memory_order_acquire)) return false;  // nothing happened

    int running = 0;
    std::vector<Handles::Ready> ready;
    bool fired = false;
    {
        std::lock_guard<std::mutex> g(h.lock);
        ready.swap(h.ready);
        fired = h.timerFired;
        h.timerFired = false;
        h.activity = false;
    }
    h.consumed.notify_all();
    for (const Handles::Ready& r : ready) {
        // An earlier action of this loop may have closed the socket (and a
        // new one may have its number).
        bool current = false;
        {
            std::lock_guard<std::mutex> g(h.lock);
            auto it = h.watch.find(r.socket);
            current = it != h.watch.end() && it->second.registration == r.registration;
        }
        if (current) h.curl->multi_socket_action(h.multi, r.socket, r.mask, &running);
    }
    if (fired) h.curl->multi_socket_action(h.multi, CURL_SOCKET_TIMEOUT, 0, &running);
    int left = 0;
    while (CURLMsg* msg = h.curl->multi_info_read(h.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURLcode code = msg->data.result;
        if (overflow_) {
            outcome_ = Outcome::TooLarge;
            error_ = "reply larger than " + std::to_string(options_.maxBody) + " bytes";
            body_.clear();
        } else if (code != CURLE_OK) {
            outcome_ = Outcome::ConnectionError;
            error_ = h.errorText[0] ? h.errorText : h.curl->easy_strerror(code);
        } else {
            outcome_ = Outcome::Reply;
            h.curl->easy_getinfo(h.easy, CURLINFO_RESPONSE_CODE, &status_);
        }
        return true;
    }
    return false;
}

}  // namespace engine::net
