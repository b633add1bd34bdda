/*
 * Reads one integer from a reply without parse exceptions, testing its type before converting it.
 * The caller gets nothing for a body that is not an object, a record with Time 0 and a stated
 * problem, or a usable Time with problem left untouched.
 */
#include "analytics/remote/server_data.h"

#include <climits>
#include <nlohmann/json.hpp>

std::optional<ServerData> ServerData::parse(const std::string& body, std::string& problem) {
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded()) {
        problem = "the reply is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        problem = "the reply is not a JSON object";
        return std::nullopt;
    }
    ServerData data;
    auto time = doc.find("Time");
    if (time == doc.end()) {
        problem = "the reply has no \"Time\"";
    } else if (time->is_number_unsigned() ? time->get<unsigned long long>() <= (unsigned long long)INT_MAX
                                          : time->is_number_integer() && time->get<long long>() >= INT_MIN &&
                                                time->get<long long>() <= INT_MAX) {
        // {"Time": 2147483647} gets here; 2147483648 and 30.5 do not.
        data.Time = time->get<int>();
        if (data.Time == 0) problem = "the reply's \"Time\" is 0";
    } else {
        problem = "the reply's \"Time\" is not an integer in range";
    }
    return data;
}
