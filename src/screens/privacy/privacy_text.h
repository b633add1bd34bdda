#pragma once
#include <string>

struct GameConfig;

// The words of the in-game privacy page, said from this copy's own
// deploy-time values: what stays on the device, what is sent, to whom and
// when, and what the player's switch does. The screen only lays them out.
namespace privacy_text {

// The host part of an address ("collector.example:8080" of
// "https://collector.example:8080/events?k=1"); the address itself when it
// has no scheme.
std::string hostOf(const std::string& address);

std::string kept();
std::string sent(const GameConfig& config, bool sharingOn);
std::string theSwitch(const GameConfig& config);

}  // namespace privacy_text
