#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One request and, once it is done, its answer.
struct HttpRequest {
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    Result result = Result::InProgress;
    int status = 0;
    std::string error;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    bool IsDone() const { return result != Result::InProgress; }
    bool Succeeded() const { return result == Result::Success; }
    /// A header of the answer, whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};
