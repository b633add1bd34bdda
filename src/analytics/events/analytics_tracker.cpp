/*
 * Turns game events into analytics events by pairing an event name with its parameters and passing
 * both to AnalyticsClient::logEvent. It holds no state of its own. One call can send two events:
 * levelEnd adds a world completion after its own event on certain level numbers.
 */
#include "analytics/events/analytics_tracker.h"

#include <cmath>

#include "analytics/clients/analytics_client.h"
#include "analytics/events/analytics_names.h"

using P = AnalyticsEventParameter;

void AnalyticsTracker::levelStarted(int levelNumber) {
    AnalyticsClient::logEvent(AnalyticsEventName::LEVEL_START, {{P::LEVEL_NUMBER, levelNumber}});
}

void AnalyticsTracker::levelEnd(int levelNumber, int timeSpent, const std::string& levelEndMethod) {
    AnalyticsClient::logEvent(AnalyticsEventName::LEVEL_END, {{P::LEVEL_NUMBER, levelNumber},
                                                              {P::TIME_SPENT, timeSpent},
                                                              {P::LEVEL_END_METHOD, levelEndMethod}});
    // The last level of worlds 0 to 3 only; the later worlds' last levels do not count.
    switch (levelNumber) {
        // The numbers fit 160 levels to a world, counted from 0: world 0 ends at 159 and world 1
        // at 2 * 160 - 1 = 319.
        case 159: worldCompleted(0); break;
        case 319: worldCompleted(1); break;
        case 479: worldCompleted(2); break;
        case 639: worldCompleted(3); break;
        default: break;
    }
}

void AnalyticsTracker::worldCompleted(int worldNumber) {
    AnalyticsClient::logEvent(AnalyticsEventName::WORLD_COMPLETED, {{P::WORLD_NUMBER, worldNumber}});
}

void AnalyticsTracker::gameCompleted() { AnalyticsClient::logEvent(AnalyticsEventName::GAME_COMPLETED); }

void AnalyticsTracker::inHouseBannerShowed(const std::string& adName) {
    AnalyticsClient::logEvent(AnalyticsEventName::IN_HOUSE_BANNER_SHOWED, {{P::IN_HOUSE_BANNER_NAME, adName}});
}

void AnalyticsTracker::inHouseBannerClicked(const std::string& adName) {
    AnalyticsClient::logEvent(AnalyticsEventName::IN_HOUSE_BANNER_CLICKED, {{P::IN_HOUSE_BANNER_NAME, adName}});
}

int AnalyticsTracker::wholeSeconds(double from, double to) {
    // From 10.2 to 15.9 the difference of 5.7 becomes 5.
    double d = std::trunc(to - from);
    // Written as a negation because comparisons with NaN are false: a plain d <= 0 would let it
    // through to the cast.
    if (!(d > 0)) return 0;  // a clock that went back (or NaN) counts no time
    // Capped before the cast, since converting a double beyond the int range is undefined.
    return d > 2147483647.0 ? 2147483647 : int(d);
}
