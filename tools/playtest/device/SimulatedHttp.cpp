/*
 * Passes a request on only when online and if the whole address is in the set; otherwise returns a
 * finished connection error.
 */
#include "tools/playtest/device/SimulatedHttp.h"

std::shared_ptr<const HttpRequest> SimulatedHttp::Get(const std::string& url) {
    if (!offline && allowedUrls.contains(url)) return CurlHttp::Get(url);
    return std::make_shared<HttpRequest>(
        HttpRequest{.result = HttpRequest::Result::ConnectionError, .error = "The network is unreachable"});
}
