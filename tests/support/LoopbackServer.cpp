/*
 * Serves numbered pages from a thread of its own on a free loopback port. Each page is a handler
 * held by State, which counts the request and then answers or blocks. The constructor returns once
 * the server runs; the destructor releases blocked handlers before it stops the server and joins
 * the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    int pages = 0;
    std::atomic<int> requests = 0;
    std::atomic<bool> stopping = false;
    std::thread listener;

    std::string Add(const std::function<void(httplib::Response&)>& respond) {
        const std::string path = fmt::format("/{}", ++pages);
        server.Get(path, [this, respond](const httplib::Request&, httplib::Response& response) {
            // Counted before the answer, so a stalled request shows while it hangs.
            ++requests;
            respond(response);
        });
        return fmt::format("http://127.0.0.1:{}{}", port, path);
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    // Connections close after one request, so no idle one holds up the stop.
    _state->server.set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("cannot listen on the loopback address");
    _state->listener = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The flag is set before the wake-up: a handler that starts to wait afterwards sees true and
    // returns at once.
    _state->stopping = true;
    _state->stopping.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Answer(const std::string& body, const Headers& headers, int status) {
    // Captured by value, since the handler outlives the arguments.
    return _state->Add([=](httplib::Response& response) {
        response.status = status;
        response.headers.insert(headers.begin(), headers.end());
        response.set_content(body, "application/octet-stream");
    });
}

std::string LoopbackServer::Stall() {
    return _state->Add([this](httplib::Response&) { _state->stopping.wait(false); });
}

std::string LoopbackServer::Refuse() {
    return "http://127.0.0.1:1/";
}

int LoopbackServer::RequestCount() const {
    return _state->requests;
}
