#pragma once

#include <vector>

#include "platform/device/Http.h"

/// HTTP and HTTPS through libcurl, with certificates checked and answers limited in size.
class CurlHttp : public Http {
public:
    static constexpr size_t kMaxBodyBytes = 4 << 20;

    CurlHttp();
    ~CurlHttp() override;

    std::shared_ptr<const HttpRequest> Get(const std::string& url) override;
    bool IsReachable() const override;
    void Poll() override;
    bool IsBusy() const override { return !_transfers.empty(); }

private:
    class Transfer;

    /// libcurl's multi handle, made for the first request.
    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};
