/*
 * Sends an outbox's events from the frame loop without waiting for the network. poll() first
 * settles the request in flight, acknowledging or releasing its batch, then takes the next batch
 * once nextTry_ is reached. sendBeforeLeaving() hands the remaining events to the beacon, where no
 * reply is read. Each object registers itself in one shared set, which the static functions walk.
 */
#include "engine/events/polled_delivery.h"

#include <set>

#include "engine/events/event_delivery.h"
#include "engine/log.h"
#include "engine/net/http_common.h"

namespace engine {
namespace {
// Frame-thread only, like the deliveries themselves.
std::set<PolledDelivery*>& live() {
    static std::set<PolledDelivery*> all;
    return all;
}
}  // namespace

// where_ is built from options_, not from the moved-from parameter, so options_ must stay declared
// before where_ in the class.
PolledDelivery::PolledDelivery(EventOutbox& outbox, SettingsStore& store, Options options)
    : outbox_(outbox), store_(store), options_(std::move(options)), where_(net::redactAuth(options_.endpoint)) {
    live().insert(this);
}

PolledDelivery::~PolledDelivery() {
    live().erase(this);
    if (request_) outbox_.release(batch_);  // abandoned: its events stay
}

std::chrono::milliseconds PolledDelivery::now() const {
    if (options_.now) return options_.now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

bool PolledDelivery::poll() {
    bool committed = false;
    if (request_) {
        std::optional<net::PostResult> result = request_->poll();
        if (!result) return false;
        request_.reset();
        if (result->ok()) {
            outbox_.acknowledge(batch_);
            ++delivered_;
            if (retry_.count() > 0) Log::info("Events delivered again to " + where_);
            retry_ = std::chrono::milliseconds{0};
            // Due at once, so the next batch can start in this same call; after a failure the call
            // returns before that.
            nextTry_ = now();
            // The deletion is made durable now, not at the next frame's end.
            committed = store_.commitNow();
        } else {
            outbox_.release(batch_);
            ++failures_;
            retry_ = EventDelivery::nextRetry(retry_);
            nextTry_ = now() + retry_;
            std::string why = result->connected ? "status " + std::to_string(result->status) : net::redactAuth(result->error);
            Log::warning("Events not delivered to " + where_ + " (" + why + "); kept, next try in " +
                         std::to_string(retry_.count() / 1000) + " s");
            return false;
        }
    }
    if (!options_.start || now() < nextTry_) return committed;
    std::optional<EventOutbox::Batch> batch = outbox_.takeBatch(options_.batchSize);
    if (!batch) return committed;
    // Kept until the reply, because acknowledge or release must be given the batch that was sent.
    batch_ = std::move(*batch);
    request_ = options_.start(options_.endpoint, batch_.body, options_.timeoutMs);
    return committed;
}

bool PolledDelivery::sendBeforeLeaving() {
    if (!options_.beacon) return false;
    bool sent = false;
    while (std::optional<EventOutbox::Batch> batch = outbox_.takeBatch(options_.batchSize, true)) {
        if (!options_.beacon(options_.endpoint, batch->body)) {
            outbox_.release(*batch);  // the browser's queue is full: the rest waits for the next run
            break;
        }
        outbox_.acknowledge(*batch);
        sent = true;
    }
    // One commit covers all batches the beacon took; if it took none, nothing is committed.
    return sent && store_.commitNow();
}

bool PolledDelivery::pollAll() {
    bool committed = false;
    std::set<PolledDelivery*> all = live();
    // The walk uses a copy, so a delivery destroyed by an earlier poll is skipped instead of
    // called, and one created meanwhile waits for the next call. poll() stands left of || so it
    // runs even when committed is already true.
    for (PolledDelivery* d : all)
        if (live().count(d)) committed = d->poll() || committed;
    return committed;
}

bool PolledDelivery::sendAllBeforeLeaving() {
    bool committed = false;
    std::set<PolledDelivery*> all = live();
    for (PolledDelivery* d : all)
        if (live().count(d)) committed = d->sendBeforeLeaving() || committed;
    return committed;
}

size_t PolledDelivery::keptAll() {
    size_t kept = 0;
    for (PolledDelivery* d : live()) kept += d->outbox_.size();
    return kept;
}
}  // namespace engine
