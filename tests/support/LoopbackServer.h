#pragma once

#include <map>
#include <memory>
#include <string>

/// A web server on this machine for one test. Each method sets up a page and returns its address; call them before
/// the first request.
class LoopbackServer {
public:
    using Headers = std::multimap<std::string, std::string>;

    LoopbackServer();
    ~LoopbackServer();

    std::string Answer(const std::string& body, const Headers& headers = {}, int status = 200);
    /// Takes the request and says nothing until the test ends.
    std::string Stall();
    /// An address where nobody listens.
    static std::string Refuse();

    int RequestCount() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};
