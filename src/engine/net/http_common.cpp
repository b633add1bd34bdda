/*
 * Two independent text helpers for web addresses, each building a new string and leaving its input
 * untouched.
 */
#include "engine/net/http_common.h"

namespace engine::net {

std::string urlEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Reading the bytes as unsigned keeps c >> 4 within 0 to 15, also above 127: byte 0xC3 becomes
    // "%C3".
    for (unsigned char c : value) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string redactAuth(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t at = text.find("auth=", i);
        if (at == std::string::npos) break;
        out.append(text, i, at + 5 - i);
        out += "***";
        // The character that ends the value is kept: "auth=k&x=1" becomes "auth=***&x=1".
        size_t end = text.find_first_of("&# \t\r\n\"'", at + 5);
        i = end == std::string::npos ? text.size() : end;
    }
    if (i < text.size()) out.append(text, i, std::string::npos);
    return out;
}

}  // namespace engine::net
