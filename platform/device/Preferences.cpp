/*
 * Keeps typed values in memory and mirrors them to one JSON file. The constructor fills the map
 * through Parse, the setters go through Set, which marks a change, and Flush then writes the whole
 * document anew. Nothing reaches the disk until Flush is called.
 */
#include "platform/device/Preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace {

const std::string kFileName = "preferences.json";

// Compares as double, so a number too large for T is refused instead of being cut down: 3000000000
// does not fit an int.
template <class T>
bool Fits(const nlohmann::json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences(Files& files) : _files(files) {
    if (!files.Exists(kFileName)) return;
    if (const auto text = files.Read(kFileName); text && Parse(*text)) return;

    // Parse may have stored some entries before it met a bad one, and those must not mix with the
    // defaults.
    _values.clear();
    const std::string kept = files.FreeDamagedName(kFileName);
    if (files.Rename(kFileName, kept)) {
        Log::Warning("[PREFERENCES] {} is damaged and was kept as {}; the defaults apply", kFileName, kept);
    } else {
        Log::Error("[PREFERENCES] {} is damaged and could not be set aside: {}", kFileName, files.LastError());
    }
}

// Gives null for a missing key and also for a value of another type, so the getters fall back in
// both cases.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    if (const float* value = Find<float>(key)) return *value;
    // JSON does not tell 1 from 1.0.
    const int* whole = Find<int>(key);
    return whole ? static_cast<float>(*whole) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN. The library would write null, which Parse refuses, and the
    // whole file would count as damaged at the next start.
    if (std::isfinite(value)) {
        Set(key, value);
    } else {
        Log::Error("[PREFERENCES] {} cannot hold {}", key, value);
    }
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // The |= preserves a change that is still waiting to be saved, and erasing an absent key
    // causes no write.
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::Flush() {
    if (!_changed) return;
    auto document = nlohmann::json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // By default dump throws on invalid UTF-8; this handler writes a replacement character
    // instead.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // After a failure every frame tries again, but only the first says so.
    _changed = !_files.Replace(kFileName, text);
    if (_changed && !_failureLogged) Log::Error("[PREFERENCES] Not saved: {}", _files.LastError());
    // A successful save clears this, so a later failure is logged again.
    _failureLogged = _changed;
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The type counts too: int 1 and float 1 differ.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

bool Preferences::Parse(const std::string& text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, a syntax error yields a discarded value, which is not an object either.
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer() && Fits<int>(value)) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            _values[key] = value.get<float>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            // One boolean, null, nested value or number out of range rejects the whole file.
            return false;
        }
    }
    return true;
}
