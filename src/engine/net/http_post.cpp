#include "engine/net/http_post.h"

#include "engine/net/curl_setup.h"

namespace engine::net {
namespace {

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

int checkAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* abort = static_cast<const std::atomic<bool>*>(flag);
    return abort && abort->load() ? 1 : 0;
}

}  // namespace

PostResult postJson(const std::string& url, const std::string& body, long timeoutMs, const std::atomic<bool>* abort) {
    ensureCurl();
    PostResult result;
    CURL* e = curl_easy_init();
    if (!e) {
        result.error = "cannot set up the HTTP client";
        return result;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    restrictToWeb(e);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    // A redirected POST would be replayed elsewhere; a redirect is an answer that is not 2xx.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    if (abort) {
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &checkAbort);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort));
    }
    CURLcode code = curl_easy_perform(e);
    if (code == CURLE_OK) {
        result.connected = true;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &result.status);
    } else {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(e);
    return result;
}

}  // namespace engine::net
