/*
 * Sends one JSON body and blocks the calling thread until a reply, an error, the timeout or the
 * abort flag ends the transfer. Each call builds its own handles, header list and error buffer and
 * frees them before it returns, so calls share only the library that ensureCurl opened. Of a reply
 * only the status is kept.
 */
#include "engine/net/http_post.h"

#include "engine/net/curl_setup.h"

namespace engine::net {
namespace {

// Reports every byte as taken, because libcurl ends a transfer with a write error on a smaller
// count; with no write function it would print the reply to standard output.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

// How often a transfer looks at its abort flag while it waits on the network.
constexpr int kAbortCheckMs = 10;

}  // namespace

PostResult postJson(const std::string& url, const std::string& body, long timeoutMs, const std::atomic<bool>* abort) {
    PostResult result;
    const Curl* curl = ensureCurl();
    if (!curl) {
        result.error = unavailableReason();
        return result;
    }
    CURL* e = curl->easy_init();
    if (!e) {
        result.error = "cannot set up the HTTP client";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = curl->slist_append(nullptr, "Content-Type: application/json");
    curl->easy_setopt(e, CURLOPT_URL, url.c_str());
    restrictToWeb(*curl, e);
    curl->easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl keeps only this pointer and makes no copy, so body must stay unchanged until the
    // transfer ends. The explicit size below lets it contain zero bytes.
    curl->easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
    curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl->easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &discard);
    curl->easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    // A redirected POST would be replayed elsewhere; a redirect is an answer that is not 2xx.
    curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // The multi interface, so the wait can end as soon as `abort` is raised.
    CURLM* multi = curl->multi_init();
    // This value remains when the multi handle cannot be used or the loop breaks before a finished
    // message exists, so those cases end as errors too.
    CURLcode code = CURLE_FAILED_INIT;
    if (multi && curl->multi_add_handle(multi, e) == CURLM_OK) {
        int running = 1;
        bool aborted = false;
        while (running) {
            if (curl->multi_perform(multi, &running) != CURLM_OK) break;
            if (!running) break;
            if (abort && abort->load()) {
                aborted = true;
                break;
            }
            curl->multi_poll(multi, nullptr, 0, kAbortCheckMs, nullptr);
        }
        int left = 0;
        while (CURLMsg* msg = curl->multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) code = msg->data.result;
        if (aborted) code = CURLE_ABORTED_BY_CALLBACK;
        curl->multi_remove_handle(multi, e);
    }
    if (multi) curl->multi_cleanup(multi);
    if (code == CURLE_OK) {
        result.connected = true;
        curl->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.status);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.error = "stopped: the game is closing";
    } else {
        result.error = errorText[0] ? errorText : curl->easy_strerror(code);
    }
    curl->slist_free_all(headers);
    curl->easy_cleanup(e);
    return result;
}

}  // namespace engine::net
