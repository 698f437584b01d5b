#include "platform/data/Data.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Strings.h"

struct Data::Body {
    Kind kind = Kind::Null;
    Location where;
    bool hasPlaceholders = false;
    bool isText = false;
    std::string text;
    std::vector<Data> items;
    std::vector<Entry> entries;
};

namespace {

template <class Number>
Number ReadNumber(const Data& data, std::string_view what) {
    if (data.IsScalar()) {
        if (const auto number = ParseNumber<Number>(data.Text())) return *number;
    }
    data.Expected(what);
}

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') json += '\\';
        if (static_cast<unsigned char>(letter) < ' ') {
            json += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            json += letter;
        }
    }
    return json + '"';
}

}  // namespace

Data::Data(Body body) : _body(std::make_shared<const Body>(std::move(body))) {}
Data::Data(std::string text) : Data(Scalar(std::move(text), true, {})) {}
Data::Data(bool value) : Data(Scalar(value ? "true" : "false", false, {})) {}
Data::Data(int value) : Data(long{value}) {}
Data::Data(long value) : Data(Scalar(fmt::to_string(value), false, {})) {}
Data::Data(float value) : Data(Scalar(fmt::to_string(value), false, {})) {}
Data::Data(double value) : Data(Scalar(fmt::to_string(value), false, {})) {}

Data Data::Scalar(std::string text, bool isText, Location where) {
    const bool hasPlaceholders = text.find('$') != std::string::npos;
    return Data(Body{Kind::Scalar, where, hasPlaceholders, isText, std::move(text)});
}

Data Data::Null(Location where) {
    return Data(Body{Kind::Null, where});
}

Data Data::List(std::vector<Data> items, Location where) {
    const bool hasPlaceholders = std::ranges::any_of(items, &Data::HasPlaceholders);
    return Data(
        Body{.kind = Kind::List, .where = where, .hasPlaceholders = hasPlaceholders, .items = std::move(items)});
}

Data Data::Map(std::vector<Entry> entries, Location where) {
    const bool hasPlaceholders = std::ranges::any_of(
        entries, [](const Entry& entry) { return entry.key.HasPlaceholders() || entry.value.HasPlaceholders(); });
    return Data(
        Body{.kind = Kind::Map, .where = where, .hasPlaceholders = hasPlaceholders, .entries = std::move(entries)});
}

Data::Kind Data::GetKind() const {
    return _body ? _body->kind : Kind::Null;
}

const std::string& Data::Text() const {
    if (!IsScalar()) Expected("a text");
    return _body->text;
}

bool Data::Bool() const {
    if (!IsScalar() || (_body->text != "true" && _body->text != "false")) Expected("true or false");
    return _body->text == "true";
}

int Data::Int() const {
    return ReadNumber<int>(*this, "a whole number");
}

long Data::Long() const {
    return ReadNumber<long>(*this, "a whole number");
}

float Data::Float() const {
    return ReadNumber<float>(*this, "a number");
}

double Data::Double() const {
    return ReadNumber<double>(*this, "a number");
}

const std::vector<Data>& Data::Items() const {
    static const std::vector<Data> kNone;
    if (IsNull()) return kNone;
    if (!IsList()) Expected("a list");
    return _body->items;
}

const std::vector<Data::Entry>& Data::Entries() const {
    static const std::vector<Entry> kNone;
    if (IsNull()) return kNone;
    if (!IsMap()) Expected("a map");
    return _body->entries;
}

const Data& Data::operator[](std::string_view key) const {
    static const Data kNull;
    for (const Entry& entry : Entries()) {
        if (entry.key.Text() == key) return entry.value;
    }
    return kNull;
}

const Data& Data::Require(std::string_view key) const {
    const Data& value = (*this)[key];
    if (!value) Fail(fmt::format("expected the key '{}'", key));
    return value;
}

void Data::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end()) {
            entry.key.Expected(fmt::format("one of {}", fmt::join(keys, ", ")));
        }
    }
}

std::string Data::ToJson() const {
    if (IsNull()) return "null";
    if (IsScalar()) {
        if (!_body->isText) {
            if (_body->text == "true" || _body->text == "false") return _body->text;
            if (const auto number = ParseNumber<double>(_body->text)) return fmt::to_string(*number);
        }
        return JsonString(_body->text);
    }
    std::vector<std::string> parts;
    for (const Data& item : _body->items) parts.push_back(item.ToJson());
    for (const auto& [key, value] : _body->entries) parts.push_back(JsonString(key.Text()) + ": " + value.ToJson());
    return IsList() ? fmt::format("[{}]", fmt::join(parts, ", ")) : fmt::format("{{{}}}", fmt::join(parts, ", "));
}

bool Data::HasPlaceholders() const {
    return _body && _body->hasPlaceholders;
}

Data::Location Data::Where() const {
    return _body ? _body->where : Location{};
}

std::string Data::Locate(std::string_view message) const {
    const Location where = Where();
    if (!where.file || where.file->empty()) return std::string(message);
    return fmt::format("{}:{}: {}", *where.file, where.line, message);
}

void Data::Fail(std::string_view message) const {
    throw DataError(Locate(message));
}

void Data::Expected(std::string_view what) const {
    const std::string found = IsScalar() ? "'" + _body->text + "'"
                              : IsList() ? "a list"
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}
