#include "engine/text/log_text.h"

#include "engine/text/utf8.h"

namespace engine::log_text {
namespace {

void appendHex(std::string& out, unsigned char c) {
    static const char* hex = "0123456789abcdef";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
}

// Escapes control characters and invalid bytes; with `quoting`, also the
// backslash and the double quote, which then delimit the text.
std::string escaped(std::string_view text, bool quoting) {
    std::string out;
    out.reserve(text.size() + 2);
    for (size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        size_t n = utf8::sequenceAt(text, at);
        if (n == 0) {
            appendHex(out, c);
            ++at;
            continue;
        }
        if (n > 1) {
            // C1 controls (U+0080 … U+009F) act as escape sequences on some terminals.
            if (c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
                appendHex(out, c);
                appendHex(out, static_cast<unsigned char>(text[at + 1]));
            } else out.append(text, at, n);
            at += n;
            continue;
        }
        ++at;
        switch (c) {
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\\':
            case '"':
                if (quoting) out += '\\';
                out += char(c);
                continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) appendHex(out, c);
        else out += char(c);
    }
    return out;
}

bool needsEscaping(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c >= 0x7F) return true;
    return false;
}

}  // namespace

std::string quoted(std::string_view text) { return "\"" + escaped(text, true) + "\""; }

std::string oneLine(std::string_view text) {
    if (!needsEscaping(text)) return std::string(text);  // the common case: plain ASCII
    return escaped(text, false);
}

}  // namespace engine::log_text
