#pragma once

#include <nlohmann/json.hpp>

/// What the play-test tool answers in. Its header is precompiled for the tool and the tests, and used nowhere else.
using Json = nlohmann::json;

/// One line, whatever bytes the strings hold.
inline std::string ToLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
