#pragma once
#include <curl/curl.h>

#include <string>

// Internal to the engine's HTTP clients (never included by game code).
// libcurl is opened on the first request, not linked: its library tree (TLS,
// Kerberos, LDAP, ...) is the largest part of what a start would otherwise
// load, and most runs send nothing in their first frames.
namespace engine::net {

// The libcurl functions the clients call, taken from the opened library.
struct Curl {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    const char* (*easy_strerror)(CURLcode code);
    void (*easy_cleanup)(CURL* easy);
    CURLM* (*multi_init)();
    CURLMcode (*multi_setopt)(CURLM* multi, CURLMoption option, ...);
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned count, int timeoutMs, int* ready);
    CURLMcode (*multi_socket_action)(CURLM* multi, curl_socket_t socket, int mask, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_cleanup)(CURLM* multi);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
};

// libcurl, opened and set up once; nullptr when it cannot be opened (then
// every request fails with "the HTTP library cannot be loaded: ...", which
// unavailableReason() gives).
const Curl* ensureCurl();
const std::string& unavailableReason();

// Web schemes only, also after redirects; no signals (worker threads).
void restrictToWeb(const Curl& curl, CURL* easy);

}  // namespace engine::net
