#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for tests of
// the game's HTTP clients. Each request is answered by the handler the test
// gives; a reply can also hold the connection open without answering until
// the server stops, or close it at once. Requests are recorded.
class LoopbackServer {
public:
    struct Request {
        std::string method, target, contentType, body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;     // a Location header, for redirects
        bool hold = false;        // never answer (until the server stops)
        bool slamShut = false;    // close without a reply
        std::string contentType = "application/json";

        static Reply with(int status, std::string body) {
            Reply r;
            r.status = status;
            r.body = std::move(body);
            return r;
        }
        static Reply redirect(std::string to) {
            Reply r = with(302, "");
            r.location = std::move(to);
            return r;
        }
        static Reply held() {
            Reply r;
            r.hold = true;
            return r;
        }
        static Reply closed() {
            Reply r;
            r.slamShut = true;
            return r;
        }
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();  // stops: held connections are closed

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    std::vector<Request> requests() const;
    size_t requestCount() const;
    // Polls (up to `seconds`) until at least n requests have arrived.
    bool waitForRequests(size_t n, double seconds = 20) const;
    void setHandler(Handler handler);

private:
    void serve();
    void handle(int fd);
    Handler handler_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex lock_;
    std::vector<Request> requests_;
    std::vector<int> held_;
    std::thread thread_;
};

// A port on 127.0.0.1 that refuses connections (bound, never listening).
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};
