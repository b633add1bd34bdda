#pragma once
#include <string>

namespace engine::net {

// Shared by the HTTP clients: one-time library set-up, percent-encoding of a
// query value, and the redaction of secrets from addresses before they are
// logged.

// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(const std::string& value);

// Replaces the value of every "auth=" query parameter with "***", so a line
// naming the address never shows the access key.
std::string redactAuth(const std::string& text);

}  // namespace engine::net
