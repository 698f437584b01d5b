#pragma once

#include <memory>
#include <string>

#include "platform/device/HttpRequest.h"

/// A web client that never blocks.
class Http {
public:
    virtual ~Http() = default;

    /// Starts a request, which ends on a later frame. Letting go of it cancels it.
    virtual std::shared_ptr<const HttpRequest> Get(const std::string& url) = 0;
    /// Whether the device is on any network.
    virtual bool IsReachable() const = 0;

    /// Moves the requests on; once a frame.
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};
