#pragma once

#include <set>

#include "platform/desktop/CurlHttp.h"

/// Fetches the allowed addresses for real. Any other request fails at once, inside the process.
class SimulatedHttp : public CurlHttp {
public:
    bool offline = false;
    std::set<std::string> allowedUrls;

    std::shared_ptr<const HttpRequest> Get(const std::string& url) override;
    bool IsReachable() const override { return !offline; }
};
