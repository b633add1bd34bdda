// libcurl's one-time opening and set-up, and the options every request of
// ours shares. The requests themselves are http_get.cpp and http_post.cpp.
#include "engine/net/curl_setup.h"

#include <dlfcn.h>


namespace engine::net {

namespace {

// The names the library may have on the system: the flavour the game was
// built against first, then Debian's other builds of the same interface.
constexpr const char* kLibraryNames[] = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl-nss.so.4"};

struct Opened {
    Curl curl{};
    bool usable = false;
    std::string why;
};

template <typename Function>
bool take(void* library, const char* name, Function& into, std::string& why) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    if (!into && why.empty()) why = std::string("it has no ") + name;
    return into != nullptr;
}

Opened open() {
    Opened o;
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!library) {
        const char* error = dlerror();
        o.why = std::string("the HTTP library cannot be loaded: ") + (error ? error : "libcurl.so.4 not found");
        return o;
    }
    Curl& c = o.curl;
    std::string missing;
    bool all = take(library, "curl_global_init", c.global_init, missing);
    all &= take(library, "curl_easy_init", c.easy_init, missing);
    all &= take(library, "curl_easy_setopt", c.easy_setopt, missing);
    all &= take(library, "curl_easy_getinfo", c.easy_getinfo, missing);
    all &= take(library, "curl_easy_strerror", c.easy_strerror, missing);
    all &= take(library, "curl_easy_cleanup", c.easy_cleanup, missing);
    all &= take(library, "curl_multi_init", c.multi_init, missing);
    all &= take(library, "curl_multi_setopt", c.multi_setopt, missing);
    all &= take(library, "curl_multi_add_handle", c.multi_add_handle, missing);
    all &= take(library, "curl_multi_remove_handle", c.multi_remove_handle, missing);
    all &= take(library, "curl_multi_perform", c.multi_perform, missing);
    all &= take(library, "curl_multi_poll", c.multi_poll, missing);
    all &= take(library, "curl_multi_socket_action", c.multi_socket_action, missing);
    all &= take(library, "curl_multi_info_read", c.multi_info_read, missing);
    all &= take(library, "curl_multi_cleanup", c.multi_cleanup, missing);
    all &= take(library, "curl_slist_append", c.slist_append, missing);
    all &= take(library, "curl_slist_free_all", c.slist_free_all, missing);
    if (!all) {
        o.why = "the HTTP library cannot be used: " + missing;
        return o;
    }
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        o.why = "the HTTP library cannot be set up";
        return o;
    }
    // Kept open for the rest of the run: transfers and their callbacks live in it.
    o.usable = true;
    return o;
}

const Opened& opened() {
    static const Opened once = open();
    return once;
}

}  // namespace

const Curl* ensureCurl() { return opened().usable ? &opened().curl : nullptr; }

const std::string& unavailableReason() { return opened().why; }

void restrictToWeb(const Curl& curl, CURL* easy) {
    // Only plain web addresses, also after a redirect (no file:, no other schemes).
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
}

}  // namespace engine::net
