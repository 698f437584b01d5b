#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Bad data. The message starts with the file and line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value from a data file or for a call by name: nothing, a scalar, a list or a map. It never changes, is cheap to
/// copy and knows where it was written. Asking it for what it is not throws a DataError.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;
    struct Location {
        const std::string* file = nullptr;
        int line = 0;
    };

    Data() = default;
    Data(std::string text);
    Data(std::string_view text) : Data(std::string(text)) {}
    Data(const char* text) : Data(std::string(text)) {}
    Data(bool value);
    Data(int value);
    Data(long value);
    Data(float value);
    Data(double value);
    /// A pointer would otherwise pass for a truth value.
    Data(const void*) = delete;

    /// `isText` tells "12" from 12 when written as JSON; reading does not mind.
    static Data Scalar(std::string text, bool isText, Location where);
    static Data Null(Location where);
    static Data List(std::vector<Data> items, Location where = {nullptr, 0});
    static Data Map(std::vector<Entry> entries, Location where = {nullptr, 0});
    /// Parses YAML, and so JSON too. `file` is only for messages.
    static Data Parse(std::string_view yaml, std::string_view file = "");

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    long Long() const;
    float Float() const;
    double Double() const;
    /// Null counts as an empty list or map.
    const std::vector<Data>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// The value under a key of a map; null when there is none.
    const Data& operator[](std::string_view key) const;
    /// The value under a key that must be there.
    const Data& Require(std::string_view key) const;
    /// Fails on any key of the map that is not listed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    std::string ToJson() const;

    /// True when a `$` stands anywhere inside.
    bool HasPlaceholders() const;
    /// The same for copies of one value and different for all others that exist; a key for caches.
    const void* Identity() const { return _body.get(); }
    Location Where() const;
    /// `message` behind this value's file and line.
    std::string Locate(std::string_view message) const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "expected WHAT, found ...".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    struct Body;
    explicit Data(Body body);

    std::shared_ptr<const Body> _body;
};

struct Data::Entry {
    Data key;
    Data value;
};
