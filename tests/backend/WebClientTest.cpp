/*
 * Runs the curl web client against a server on the loopback interface and checks which answers
 * count, what becomes of silence, and what a restart does to a pending request. Requests go
 * through kits::WebGet, and their results are seen by stepping the engine.
 */
#include <thread>

#include "backend/CurlWebClient.h"
#include "platform/kits/Web.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace std::chrono_literals;

namespace {

struct WebClientTest : EngineTest {
    // Sets no limit of its own, so it relies on the client to end every request by an answer, an
    // error or its time-out.
    void Await(const kits::WebRequest& request) {
        while (!request.isDone) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
    }

    LoopbackServer server;
};

TEST_F(WebClientTest, OnlyAWholeAnswerOfBoundedSizeFromTheWebCounts) {
    // A 404 that arrives whole is an answer, not a network error. An error leaves status 0 and no
    // text: 3 bytes come where 9 are promised, 101 exceed the limit of 100, or a redirect leads
    // from the web to a local file.
    const struct {
        std::string answer;
        bool isNetworkError;
        int status;
        std::string text;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\n\r\n{}", false, 200, "{}"},
        {"HTTP/1.0 404 Not Found\r\n\r\ngone", false, 404, "gone"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\ncut", true, 0, ""},
        {"HTTP/1.0 200 OK\r\n\r\n" + std::string(101, 'x'), true, 0, ""},
        {"HTTP/1.0 302 Found\r\nLocation: file:///dev/null\r\n\r\n", true, 0, ""},
    };
    InstallWebClient({.answerBytes = 100});
    for (const auto& [answer, isNetworkError, status, text] : cases) {
        SCOPED_TRACE(answer);
        const auto request = kits::WebGet(server.address);
        server.Answer(answer);
        Await(*request);
        EXPECT_EQ(request->isNetworkError, isNetworkError) << request->error;
        EXPECT_EQ(request->status, status);
        EXPECT_EQ(request->text, text);
    }
}

TEST_F(WebClientTest, ASilentServerEndsInANetworkError) {
    InstallWebClient({.timeOut = 50ms});
    const auto request = kits::WebGet(server.address);
    Await(*request);
    EXPECT_TRUE(request->isNetworkError);
}

TEST_F(WebClientTest, TheEndOfTheRunAbandonsARequest) {
    // Far too long to run out here, so only the restart can settle what becomes of the request.
    InstallWebClient({.timeOut = 24h});
    const auto request = kits::WebGet(server.address);
    Restart();
    Step();
    EXPECT_FALSE(request->isDone);
}

}  // namespace
