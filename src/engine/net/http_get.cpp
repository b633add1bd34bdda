#include "engine/net/http_get.h"

#include <curl/curl.h>

#include "engine/net/curl_setup.h"

namespace engine::net {

struct HttpGet::Handles {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
};

HttpGet::HttpGet(const std::string& url, Options options) : h_(std::make_unique<Handles>()), options_(options) {
    ensureCurl();
    h_->multi = curl_multi_init();
    h_->easy = curl_easy_init();
    if (!h_->multi || !h_->easy) {
        outcome_ = Outcome::ConnectionError;
        error_ = "cannot set up the HTTP client";
        return;
    }
    CURL* e = h_->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    restrictToWeb(e);
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpGet::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, h_->errorText);
    curl_multi_add_handle(h_->multi, e);
}

HttpGet::~HttpGet() {
    if (h_->multi && h_->easy) curl_multi_remove_handle(h_->multi, h_->easy);
    if (h_->easy) curl_easy_cleanup(h_->easy);
    if (h_->multi) curl_multi_cleanup(h_->multi);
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
    int running = 0;
    if (curl_multi_perform(h_->multi, &running) != CURLM_OK) {
        outcome_ = Outcome::ConnectionError;
        error_ = "the HTTP client failed";
        return true;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(h_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURLcode code = msg->data.result;
        if (overflow_) {
            outcome_ = Outcome::TooLarge;
            error_ = "reply larger than " + std::to_string(options_.maxBody) + " bytes";
            body_.clear();
        } else if (code != CURLE_OK) {
            outcome_ = Outcome::ConnectionError;
            error_ = h_->errorText[0] ? h_->errorText : curl_easy_strerror(code);
        } else {
            outcome_ = Outcome::Reply;
            curl_easy_getinfo(h_->easy, CURLINFO_RESPONSE_CODE, &status_);
        }
        return true;
    }
    return false;
}

}  // namespace engine::net
