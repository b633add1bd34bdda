/*
 * Ties one outbox to one sender and switches both with the sharing setting. The constructor
 * settles how to send: a polled POST if the options or the browser supply one, otherwise a worker
 * thread. setSharing then creates or destroys that sender. Without an endpoint outbox_ stays null,
 * and the methods here test for that.
 */
#include "engine/events/event_client.h"

namespace engine {

EventClient::EventClient(SettingsStore& store, Options options, bool sharing)
    : store_(store), options_(std::move(options)), sharing_(sharing) {
    if (options_.endpoint.empty()) return;
    if (!options_.polled.start) {
        options_.polled.start = net::browserPost();
        options_.polled.beacon = net::browserBeacon();
    }
    outbox_ = std::make_unique<EventOutbox>(
        store_, EventOutbox::Options{options_.channel, options_.installId, options_.session, options_.cap});
    setSharing(sharing);
}

EventClient::~EventClient() {
    delivery_.reset();  // the worker first: it uses the outbox
    polled_.reset();
    outbox_.reset();
}

void EventClient::record(const std::string& name, const EventParams& params) {
    if (outbox_) outbox_->record(name, params);
}

void EventClient::setInstallId(const std::string& id) {
    options_.installId = id;
    if (outbox_) outbox_->setInstallId(id);
}

void EventClient::setSharing(bool on) {
    sharing_ = on;
    if (!outbox_) return;
    if (!on) {
        // The sender goes first, so it cannot take another batch while the outbox is being
        // emptied.
        delivery_.reset();
        polled_.reset();
        outbox_->setEnabled(false);
        return;
    }
    outbox_->setEnabled(true);
    if (options_.polled.start) {
        if (!polled_) {
            PolledDelivery::Options o = options_.polled;
            // The client's own endpoint replaces whatever the polled options held.
            o.endpoint = options_.endpoint;
            polled_ = std::make_unique<PolledDelivery>(*outbox_, store_, std::move(o));
        }
        return;
    }
    if (!delivery_)
        delivery_ = std::make_unique<EventDelivery>(*outbox_,
                                                    EventDelivery::Options{options_.endpoint, 100, 10000, options_.wait});
}

}  // namespace engine
