/*
 * Runs a one-thread HTTP server inside the test process. The thread polls the listening socket,
 * accepts a connection, reads one request, records it, asks the handler for a reply and writes
 * that out, so connections are served strictly one after another. The test's own thread sees the
 * results through copies of the recorded requests and may swap the handler at any time. One mutex
 * guards what the two threads share: the requests, the handler and the held descriptors.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

// Port 0 lets the kernel pick a free port, and getsockname reads back which one it chose. The
// caller owns the returned descriptor.
int boundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

void sendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take just part of the data, so the loop goes on from the first unsent byte.
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE, which would end the test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower((unsigned char)c));
    return s;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = boundSocket(port_);
    int yes = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::listen(listen_, 64) != 0) throw std::runtime_error("listen");
    // Started last, because serve() uses listen_ at once and needs it listening.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    // Joined before listen_ is closed, so the thread cannot poll a closed or reused descriptor.
    thread_.join();
    ::close(listen_);
    std::lock_guard<std::mutex> hold(lock_);
    for (int fd : held_) ::close(fd);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
}

size_t LoopbackServer::requestCount() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_.size();
}

bool LoopbackServer::waitForRequests(size_t n, double seconds) const {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (requestCount() < n) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void LoopbackServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> hold(lock_);
    handler_ = std::move(handler);
}

void LoopbackServer::serve() {
    while (!stopping_) {
        pollfd p{listen_, POLLIN, 0};
        // The 50 ms timeout brings the loop back to the stopping_ check when no client connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        handle(fd);
    }
}

void LoopbackServer::handle(int fd) {
    // Reads the head, then the body by Content-Length; a client that stops
    // sending for 10 s is dropped.
    std::string data;
    size_t headEnd = std::string::npos;
    size_t length = 0;
    char buf[65536];
    auto readMore = [&]() -> bool {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0) return false;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, size_t(n));
        return true;
    };
    // One read may bring part of the head, or the head and some of the body, so all bytes gather
    // in data.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!readMore()) return (void)::close(fd);
    Request r;
    std::string head = data.substr(0, headEnd);
    size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
    r.method = head.substr(0, sp1);
    r.target = head.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t at = head.find("\r\n");
    // Here at is the CRLF before a header line. The last line has none after it, so next becomes
    // npos and ends the loop.
    while (at != std::string::npos && at < head.size()) {
        size_t next = head.find("\r\n", at + 2);
        std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = lower(line.substr(0, colon));
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            if (name == "content-length") length = std::stoul(value);
            if (name == "content-type") r.contentType = value;
        }
        at = next;
    }
    // The body starts 4 bytes past headEnd: with headEnd 100 and length 20, reading goes on until
    // 124 bytes are in. Without a Content-Length the body stays empty.
    while (data.size() < headEnd + 4 + length)
        if (!readMore()) return (void)::close(fd);
    r.body = data.substr(headEnd + 4, length);

    Handler handler;
    {
        std::lock_guard<std::mutex> hold(lock_);
        requests_.push_back(r);
        // Copied so that the handler runs with the lock released; it can then call requests() or
        // setHandler() without a deadlock. The request is recorded first, so its count can rise
        // before the reply is sent.
        handler = handler_;
    }
    Reply reply = handler(r);
    if (reply.hold) {
        std::lock_guard<std::mutex> hold(lock_);
        // The descriptor stays open and now belongs to held_, which the destructor closes.
        held_.push_back(fd);
        return;
    }
    if (!reply.slamShut) {
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
        out += "Content-Type: " + reply.contentType + "\r\n";
        if (!reply.location.empty()) out += "Location: " + reply.location + "\r\n";
        out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        out += reply.body;
        sendAll(fd, out);
        ::shutdown(fd, SHUT_WR);
    }
    ::close(fd);
}

RefusingPort::RefusingPort() { fd_ = boundSocket(port_); }
RefusingPort::~RefusingPort() { ::close(fd_); }
