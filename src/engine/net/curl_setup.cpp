// libcurl's one-time set-up and the options every request of ours shares.
#include "engine/net/curl_setup.h"

#include <mutex>

namespace engine::net {

void ensureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void restrictToWeb(CURL* easy) {
    // Only plain web addresses, also after a redirect (no file:, no other schemes).
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
}

}  // namespace engine::net
