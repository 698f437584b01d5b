/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own. Get
 * starts a transfer and returns the shared request; nothing moves until Poll is called, which lets
 * libcurl work, records finished transfers in their requests and drops those that are over. The
 * request is shared between caller and transfer, so it outlives the transfer for as long as the
 * caller keeps it.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace {

constexpr long kMaxRedirects = 8;
constexpr long kFirstErrorStatus = 400;

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

}  // namespace

/// One request while libcurl works on it.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url) : _multi(multi) {
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Or cancelling would wait for a name server that does not answer.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
        // libcurl keeps this raw pointer; the transfer's own share of the request keeps it valid.
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, _request.get());
        if (IsLoopback(url)) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    const std::shared_ptr<HttpRequest>& Request() const { return _request; }
    bool Uses(const CURL* easy) const { return easy == _easy; }
    // A use count of 1 means that the caller has let go of the request, so the transfer is
    // abandoned.
    bool IsOver() const { return _request->IsDone() || _request.use_count() == 1; }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _request->status = static_cast<int>(status);
        // The -1 picks the last response, so headers of redirects on the way are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
            _request->headers.emplace_back(header->name, header->value);
        }

        using enum HttpRequest::Result;
        // Receive causes this code by refusing bytes, hence the message about size.
        if (code == CURLE_WRITE_ERROR) return End(DataProcessingError, "The answer is too large");
        if (code != CURLE_OK) return End(ConnectionError, curl_easy_strerror(code));
        if (status >= kFirstErrorStatus) return End(ProtocolError, fmt::format("HTTP {}", status));
        End(Success, "");
    }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* request) {
        std::string& body = static_cast<HttpRequest*>(request)->body;
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR. The limit
        // applies after decompression, since libcurl decodes before it calls this.
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    void End(HttpRequest::Result result, std::string error) {
        _request->result = result;
        _request->error = std::move(error);
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::shared_ptr<HttpRequest> _request = std::make_shared<HttpRequest>();
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // Each transfer's destructor still uses the multi handle, so the transfers must go first.
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

std::shared_ptr<const HttpRequest> CurlHttp::Get(const std::string& url) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    return _transfers.emplace_back(std::make_unique<Transfer>(_multi, url))->Request();
}

bool CurlHttp::IsReachable() const {
    ifaddrs* first = nullptr;
    // If the interfaces cannot be listed, assume a connection rather than report none.
    if (getifaddrs(&first) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool live = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        reachable |= live && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(first);
    return reachable;
}

void CurlHttp::Poll() {
    if (_transfers.empty()) return;
    int left = 0;
    curl_multi_perform(_multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        for (const auto& transfer : _transfers) {
            if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
    // Destroying a transfer removes its handle from libcurl, which is what cancels an abandoned
    // request.
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->IsOver(); });
}
