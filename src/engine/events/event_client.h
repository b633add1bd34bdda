#pragma once
#include <memory>
#include <string>

#include "engine/events/event_delivery.h"
#include "engine/events/event_outbox.h"
#include "engine/events/polled_delivery.h"

namespace engine {

// One delivery channel: events recorded into an outbox in the settings
// store's file and sent to the channel's endpoint, by a worker thread, or,
// where the program has an asynchronous POST and no threads (the browser),
// by a delivery the frame loop polls. Without an endpoint nothing is kept or
// sent. Sharing off stops sending and empties the outbox; nothing is kept
// while it is off.
class EventClient : public EventSink {
public:
    struct Options {
        std::string channel;
        std::string endpoint;
        std::string installId;
        int session = 0;
        size_t cap = 10000;
        EventDelivery::Wait wait;  // tests: an injected clock
        // The polled delivery's POST, last requests and clock; empty start:
        // the browser's where there is one, else the worker thread.
        PolledDelivery::Options polled;
    };

    EventClient(SettingsStore& store, Options options, bool sharing = true);
    ~EventClient() override;

    void record(const std::string& name, const EventParams& params) override;
    std::string problem() const override { return outbox_ ? outbox_->problem() : std::string(); }
    void setSharing(bool on);
    void setInstallId(const std::string& id);
    bool sharing() const { return sharing_; }
    bool hasEndpoint() const { return outbox_ != nullptr; }
    EventOutbox* outbox() { return outbox_.get(); }
    EventDelivery* delivery() { return delivery_.get(); }
    PolledDelivery* polledDelivery() { return polled_.get(); }

private:
    SettingsStore& store_;
    Options options_;
    bool sharing_;
    std::unique_ptr<EventOutbox> outbox_;
    std::unique_ptr<EventDelivery> delivery_;
    std::unique_ptr<PolledDelivery> polled_;
};

}  // namespace engine
