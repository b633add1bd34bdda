#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One reported event: a name and its parameters in the order they were
// assembled (ints as integers, names as strings). What carries events to a
// service is left to an EventSink.
using EventValue = std::variant<int, std::string>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

struct Event {
    std::string name;
    EventParams params;
    bool operator==(const Event&) const = default;
};

// Takes events for delivery; record may be called from any thread.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void record(const std::string& name, const EventParams& params) = 0;
    // Why events cannot be kept (empty: they can).
    virtual std::string problem() const { return {}; }
};

}  // namespace engine
