#pragma once
#include <memory>
#include <string>

namespace engine::net {

// One HTTP GET on libcurl's multi interface. `poll` does whatever work is
// ready without waiting and reports whether the request has finished, so the
// frame loop can call it once per frame and never block on the network; a
// helper thread only watches the sockets, so a frame with nothing to do for
// the request costs next to nothing.
// The reply body is capped; a longer body ends the request as a failure.
class HttpGet {
public:
    struct Options {
        long timeoutMs = 10000;
        size_t maxBody = 64 * 1024;
        long maxRedirects = 3;
    };
    enum class Outcome {
        Pending,
        Reply,            // a status and a body arrived (any status)
        ConnectionError,  // no reply: refused, timed out, redirect loop, ...
        TooLarge,         // the body passed maxBody
    };

    HttpGet(const std::string& url, Options options);
    explicit HttpGet(const std::string& url) : HttpGet(url, Options{}) {}
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // True once finished (then outcome() is not Pending).
    bool poll();
    Outcome outcome() const { return outcome_; }
    long status() const { return status_; }
    const std::string& body() const { return body_; }
    // What went wrong, for a log line (the address is not part of it).
    const std::string& error() const { return error_; }

private:
    struct Handles;
    static size_t onData(char* data, size_t size, size_t count, void* self);
    std::unique_ptr<Handles> h_;
    Options options_;
    Outcome outcome_ = Outcome::Pending;
    long status_ = 0;
    std::string body_;
    std::string error_;
    bool overflow_ = false;
};

}  // namespace engine::net
