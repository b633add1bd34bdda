// The remote threshold fetch against a real HTTP server on the loopback
// address: good replies, every kind of bad reply, and a frame loop that keeps
// running while the request is in flight.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics/config/api_data.h"
#include "analytics/remote/kochava_time.h"
#include "support/harness.h"
#include "support/loopback_server.h"

namespace {

// Goes into the query of each request that runFetch causes, and is then searched for in the log to
// show that it was masked.
const char* const kKey = "AbCdEfGhIjKlMnOpQrStUvWxYz0123456789abcd";

// The component belongs to an object in the Harness, so the pointer is good only while that
// Harness lives.
struct Fetch {
    KochavaTime* fetch = nullptr;
    int framesWhilePending = 0;
};

// Runs frames until the fetch settles (a generous real-time limit: the
// network decides when), counting the frames that ran while it was pending.
Fetch runFetch(Harness& h, const std::string& url, float timeout = 10) {
    auto& go = h.rt.createObject("RemoteFetchUnderTest");
    Fetch f;
    f.fetch = go.addComponent<KochavaTime>();
    // The fields are filled in before the first frame runs, because the fetch works from them once
    // frames begin.
    f.fetch->url = url;
    f.fetch->key = kKey;
    // 17 differs from the replies (42) and from the value set beforehand (55), so a test can tell
    // from the result where it came from.
    f.fetch->defKochavaTime = 17;
    f.fetch->timeoutSeconds = timeout;
    // Longer than the default timeout of 10 seconds, so the component's own timeout should end the
    // wait first. If the limit is hit, finished is still false and the caller's assertion reports
    // it.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!f.fetch->finished && std::chrono::steady_clock::now() < limit) {
        h.frames(1);
        if (!f.fetch->finished) ++f.framesWhilePending;
        // Gives the network some real time between frames, which would otherwise run by in a busy
        // loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return f;
}

void expectNoKeyLogged(const engine::LogCapture& log) {
    for (auto& l : log.lines()) EXPECT_EQ(l.text.find(kKey), std::string::npos) << l.text;
}

TEST(RemoteThreshold, ReplyParsing) {
    struct Case {
        const char* body;
        bool object;
        int time;
    };
    // Only the outermost value decides whether there is a result: an object without a usable
    // "Time" still parses, with Time at 0. The limits are those of a 32-bit int: 2147483647 is
    // kept, 2147483648 becomes 0. Negative numbers such as -4 are accepted as they are.
    const Case cases[] = {
        {R"({"Time": 30})", true, 30},         {R"({"Time": -4, "x": 1})", true, -4},
        {R"({"Time": 0})", true, 0},           {R"({})", true, 0},
        {R"({"Time": "30"})", true, 0},        {R"({"Time": 30.5})", true, 0},
        {R"({"Time": 2147483648})", true, 0},  {R"({"Time": -2147483649})", true, 0},
        {R"({"Time": 2147483647})", true, 2147483647}, {R"([30])", false, 0},
        {R"(30)", false, 0},                   {"<html>error</html>", false, 0},
        {"", false, 0},                        {R"({"Time": 30)", false, 0},
    };
    for (const Case& c : cases) {
        std::string problem;
        auto data = ServerData::parse(c.body, problem);
        EXPECT_EQ(data.has_value(), c.object) << c.body;
        if (data) {
            EXPECT_EQ(data->Time, c.time) << c.body;
        }
        // A problem is reported unless a non-zero Time came out. An explicit 0 counts as a problem
        // too, since it leads to the fallback just as a missing value does.
        EXPECT_EQ(problem.empty(), c.object && c.time != 0) << c.body;
    }
}

TEST(RemoteThreshold, AGoodReplySetsTheThresholdFromTheDatabaseAddress) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply::with(200, R"({"Time": 42})"); });
    Harness h;
    Fetch f = runFetch(h, server.url("/tessaline/"));
    ASSERT_TRUE(f.fetch->finished);
    EXPECT_FLOAT_EQ(APIData::shared().kochavaTime, 42);
    EXPECT_EQ(f.fetch->serverData.Time, 42);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // "/.json?auth=" is added to the address as configured, so one that ends in a slash yields two
    // in a row.
    EXPECT_EQ(server.requests()[0].target, std::string("/tessaline//.json?auth=") + kKey);
    EXPECT_TRUE(h.log.contains("kochava time  42"));
    expectNoKeyLogged(h.log);
}

// Each bad reply: the fallback, one warning naming the cause, the value line,
// no key in the log, and frames that kept running meanwhile.
TEST(RemoteThreshold, EveryBadReplyTakesTheFallbackWithOneLine) {
    using Reply = LoopbackServer::Reply;
    struct Case {
        const char* name;
        Reply reply;
        const char* cause;
    };
    // 3145728 bytes of padding, far over the limit of 65536. Its case puts a valid "Time" of 30
    // first in the body, so the test shows that an oversized reply is refused whole and not read
    // up to the limit.
    const std::string megabytes(3 * 1024 * 1024, 'x');
    // The cause is a fragment that the warning must contain. In the "no time" case the key is
    // written in lower case, which shows that the name is matched exactly.
    const Case cases[] = {
        {"time zero", Reply::with(200, R"({"Time": 0})"), "\"Time\" is 0"},
        {"not json", Reply::with(200, "Service temporarily down"), "not JSON"},
        {"not an object", Reply::with(200, R"([1, 2, 3])"), "not a JSON object"},
        {"time as string", Reply::with(200, R"({"Time": "30"})"), "not an integer"},
        {"time as float", Reply::with(200, R"({"Time": 30.5})"), "not an integer"},
        {"time out of range", Reply::with(200, R"({"Time": 99999999999})"), "not an integer"},
        {"no time", Reply::with(200, R"({"time": 30})"), "no \"Time\""},
        {"error reply", Reply::with(401, R"({"error": "Permission denied"})"), "(status 401)"},
        {"several megabytes", Reply::with(200, "{\"Time\": 30, \"pad\": \"" + megabytes + "\"}"), "larger than 65536 bytes"},
        {"closed without reply", Reply::closed(), "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&](const LoopbackServer::Request&) { return c.reply; });
        Harness h;
        // A value that is neither the fallback nor a reply. Finding 17 afterwards proves that the
        // fallback was written, not that the threshold was left alone.
        APIData::shared().kochavaTime = 55;
        Fetch f = runFetch(h, server.url("/db/"));
        ASSERT_TRUE(f.fetch->finished);
        EXPECT_FLOAT_EQ(APIData::shared().kochavaTime, 17);
        ASSERT_EQ(h.log.lines().size(), 2u);
        EXPECT_EQ(h.log.lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(h.log.lines()[0].text.find(c.cause), std::string::npos) << h.log.lines()[0].text;
        // The warning shows the requested address, with the key replaced by asterisks.
        EXPECT_NE(h.log.lines()[0].text.find("auth=***"), std::string::npos) << h.log.lines()[0].text;
        EXPECT_EQ(h.log.lines()[1].text, "kochava time  17");
        expectNoKeyLogged(h.log);
    }
}

TEST(RemoteThreshold, AServerThatNeverAnswersTimesOutWhileFramesGoOn) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply::held(); });
    Harness h;
    Fetch f = runFetch(h, server.url("/db/"), 0.5f);
    ASSERT_TRUE(f.fetch->finished);
    EXPECT_FLOAT_EQ(APIData::shared().kochavaTime, 17);
    // Half a second of real time passed with frames running all along.
    EXPECT_GT(f.framesWhilePending, 10);
    EXPECT_EQ(h.log.lines().size(), 2u);
    EXPECT_TRUE(h.log.containsSubstring("timed out"));
}

TEST(RemoteThreshold, ARefusedConnectionAndARedirectLoopTakeTheFallback) {
    RefusingPort refusing;
    {
        Harness h;
        runFetch(h, "http://127.0.0.1:" + std::to_string(refusing.port()) + "/");
        EXPECT_FLOAT_EQ(APIData::shared().kochavaTime, 17);
        EXPECT_EQ(h.log.lines().size(), 2u);
        expectNoKeyLogged(h.log);
    }
    // Redirects each request to its own address, so following it would never end by itself.
    LoopbackServer loop([](const LoopbackServer::Request& r) {
        return LoopbackServer::Reply::redirect(r.target);
    });
    Harness h;
    runFetch(h, loop.url("/db/"));
    EXPECT_FLOAT_EQ(APIData::shared().kochavaTime, 17);
    EXPECT_EQ(h.log.lines().size(), 2u);
    std::string lines;
    for (auto& l : h.log.lines()) lines += l.text + "\n";
    EXPECT_TRUE(h.log.containsSubstring("redirect")) << lines;
    // The first request and at most three more: the number of redirects followed is limited, so
    // the loop ends long before the timeout would.
    EXPECT_LE(loop.requestCount(), 4u);
    expectNoKeyLogged(h.log);
}

TEST(RemoteThreshold, NoAddressOrNoKeyMeansNoRequest) {
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply::with(200, R"({"Time": 42})"); });
    // The first round has a key but no address, the second an address but no key. Either gap alone
    // must be enough to skip the request.
    for (int which = 0; which < 2; ++which) {
        Harness h;
        auto& go = h.rt.createObject("Fetch");
        auto* fetch = go.addComponent<KochavaTime>();
        fetch->url = which == 0 ? "" : server.url("/");
        fetch->key = which == 0 ? kKey : "";
        fetch->defKochavaTime = 23;
        // One frame is enough here: with no request to wait for, the fallback is applied at once.
        h.frames(1);
        EXPECT_TRUE(fetch->finished);
        EXPECT_FLOAT_EQ(APIData::shared().kochavaTime, 23);
        EXPECT_TRUE(h.log.contains("kochava time  23"));
    }
    // Counted after both rounds, since the second has a working address and could have reached the
    // server.
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
