#pragma once
#include <curl/curl.h>

// Internal to the engine's HTTP clients (never included by game code).
namespace engine::net {
void ensureCurl();
// Web schemes only, also after redirects; no signals (worker threads).
void restrictToWeb(CURL* easy);
}  // namespace engine::net
