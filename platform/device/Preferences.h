#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

class Files;

/// Small settings and flags by key, kept in preferences.json. Changes reach the disk at the end of their frame.
class Preferences {
public:
    /// Reads the file. A damaged one is kept under another name, and the defaults apply.
    explicit Preferences(Files& files);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes the file if anything changed.
    void Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Parse(const std::string& text);

    Files& _files;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _failureLogged = false;
};
