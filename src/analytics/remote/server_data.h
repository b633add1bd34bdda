#pragma once
#include <optional>
#include <string>

// The remote reply: one integer, "Time", read from a JSON object such as
// {"Time": 30}.
struct ServerData {
    int Time = 0;

    // The reply body as ServerData; nullopt (with `problem` set) when the body
    // is not JSON or not an object. A member "Time" that is missing or not an
    // integer in the int range leaves Time at 0 and says so in `problem`.
    static std::optional<ServerData> parse(const std::string& body, std::string& problem);
};
