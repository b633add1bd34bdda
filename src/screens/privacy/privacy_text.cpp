/*
 * Builds the privacy page's paragraphs as plain strings from the addresses in the config and keeps
 * no state between calls. `sent` and `theSwitch` each work out for themselves which addresses are
 * set, so a change to one of those tests has to be made in the other too, or the two paragraphs
 * contradict each other.
 */
#include "screens/privacy/privacy_text.h"

#include "analytics/config/game_config.h"

namespace privacy_text {

std::string hostOf(const std::string& address) {
    const size_t scheme = address.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    // Searching from `start` keeps the slashes of "://" from ending the host. A port stays, since
    // ':' is not among the end marks.
    const size_t end = address.find_first_of("/?#", start);
    std::string host = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials in an address are never shown.
    if (const size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    return host;
}

std::string kept() {
    return "Your progress, best times and moves, endless best, chosen dot style and "
           "settings are kept in one file on this device, in the game's data folder, "
           "and never leave it. Statistics waiting to be sent, if any, wait in the "
           "same file. Deleting the folder removes it all.";
}

std::string sent(const GameConfig& config, bool sharingOn) {
    const bool analytics = !config.analyticsEndpoint.empty();
    const bool attribution = !config.attributionEndpoint.empty();
    // The tuning request counts only with both an address and a key; `theSwitch` tests the same
    // pair.
    const bool remote = !config.remote.url.empty() && !config.remote.key.empty();
    if (!analytics && !attribution && !remote) return "Nothing. This copy of the game has no address to send anything to.";
    std::string text;
    if (analytics || attribution) {
        std::string to;
        if (analytics) to = hostOf(config.analyticsEndpoint);
        // Hosts are compared, not whole addresses, so two paths on one host name it once.
        // Different hosts read "a.example and b.example".
        if (attribution && (!analytics || hostOf(config.attributionEndpoint) != to))
            to += (to.empty() ? "" : " and ") + hostOf(config.attributionEndpoint);
        text += "Play statistics, to " + to +
                ": events such as a level started or finished, with the level, a time and a "
                "random number made for this install (no name, no account). They are sent "
                "while you play, in batches; as with any request, the server sees your "
                "network address";
        // The text so far has no full stop, so either ending completes the sentence. The newline
        // parts it from the tuning paragraph and is trimmed below when none follows.
        text += sharingOn ? ".\n" : ", but your switch is off: nothing is sent.\n";
    }
    if (remote)
        text += "Once a run the game asks " + hostOf(config.remote.url) +
                " for one tuning number; the request says nothing about you or your play.";
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::string theSwitch(const GameConfig& config) {
    const bool collector = !config.analyticsEndpoint.empty() || !config.attributionEndpoint.empty();
    std::string text =
        "\"Share anonymous statistics\", below and on the Credits screen. Off: no "
        "statistics are sent and those waiting to be sent are deleted.";
    if (!collector) text += " (This copy sends none either way.)";
    if (!config.remote.url.empty() && !config.remote.key.empty())
        text += " The tuning request is not statistics and is made either way.";
    return text;
}

}  // namespace privacy_text
