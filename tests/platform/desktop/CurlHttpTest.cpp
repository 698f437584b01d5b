/*
 * Runs the HTTP client against a small server on the same machine. Nothing moves unless Poll is
 * called, so Fetch polls until a request is done. The tests cover redirects, the kinds of failure,
 * giving up a request, and the limits set by a simulated device.
 */
#include <gtest/gtest.h>

#include "platform/desktop/CurlHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tools/playtest/device/SimulatedDevice.h"

namespace {

using enum HttpRequest::Result;

HttpRequest Fetch(Http& http, const std::string& url) {
    const auto request = http.Get(url);
    while (!request->IsDone()) http.Poll();
    // Returns a copy, so the result outlives the request's handle.
    return *request;
}

struct CurlHttpTest : testing::Test {
    LoopbackServer server;
    CurlHttp http;
};

TEST_F(CurlHttpTest, GivesTheBodyAndHeadersOfTheLastAnswerOfARedirect) {
    const std::string page = server.Answer("hello", {{"Date", "today"}});
    const HttpRequest request = Fetch(http, server.Answer("", {{"Location", page}, {"Date", "yesterday"}}, 302));
    EXPECT_EQ(request.result, Success);
    EXPECT_EQ(request.body, "hello");
    // Only the last answer's headers count, hence today and no Location. The name is found
    // whatever its case.
    EXPECT_EQ(request.Header("date"), "today");
    EXPECT_FALSE(request.Header("Location"));
}

TEST_F(CurlHttpTest, TellsFailuresApart) {
    // A bad status and a body one byte over the limit have results of their own. A redirect to a
    // file, a refused connection and an empty address all count as connection errors.
    const std::pair<std::string, HttpRequest::Result> cases[] = {
        {server.Answer("", {}, 503), ProtocolError},
        {server.Answer(std::string(CurlHttp::kMaxBodyBytes + 1, 'x')), DataProcessingError},
        {server.Answer("", {{"Location", "file:///etc/passwd"}}, 302), ConnectionError},
        {LoopbackServer::Refuse(), ConnectionError},
        {"", ConnectionError},
    };
    for (const auto& [url, result] : cases) {
        const HttpRequest request = Fetch(http, url);
        EXPECT_EQ(request.result, result) << url;
        EXPECT_NE(request.error, "") << url;
    }
}

TEST_F(CurlHttpTest, AStalledRequestNeverBlocksAndEndsWhenLetGo) {
    auto request = http.Get(server.Stall());
    while (server.RequestCount() == 0) http.Poll();
    EXPECT_TRUE(http.IsBusy());
    // Letting go of the handle is the way to cancel; the next Poll clears the request away.
    request.reset();
    http.Poll();
    EXPECT_FALSE(http.IsBusy());
}

TEST_F(CurlHttpTest, ASimulatedDeviceReachesOnlyTheAddressesItWasGiven) {
    const std::string other = server.Answer("other");
    SimulatedDevice device({.timeUrl = server.Answer("time")});
    EXPECT_EQ(Fetch(device.http, other).result, ConnectionError);
    // Checked before the second fetch, which does reach the server: the first must fail without
    // being sent.
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(Fetch(device.http, *Device::Current().launch.timeUrl).body, "time");
}

}  // namespace
