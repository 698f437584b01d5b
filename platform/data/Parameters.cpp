#include "platform/data/Parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/core/Strings.h"

namespace {

std::string_view TakeWord(std::string_view& text) {
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view word(text.begin(), end);
    text.remove_prefix(word.size());
    return word;
}

/// Takes the next sign if it is one of `signs`.
char TakeSign(std::string_view& text, std::string_view signs) {
    const size_t next = text.find_first_not_of(' ');
    if (next == std::string_view::npos || signs.find(text[next]) == std::string_view::npos) return 0;
    const char sign = text[next];
    text.remove_prefix(next + 1);
    return sign;
}

Data Number(double value, const Data& where) {
    return Data::Scalar(fmt::format("{:.9g}", value), false, where.Where());
}

}  // namespace

Parameters Parameters::Bind(const Data& declared, const Data& given) {
    Parameters parameters;
    std::vector<std::string_view> names;
    for (const auto& [key, fallback] : declared.Entries()) {
        const Data& value = given[key.Text()];
        parameters.Set(key.Text(), value ? value : parameters.Apply(fallback));
        names.push_back(key.Text());
    }
    for (const auto& [key, value] : given.Entries()) {
        if (std::ranges::find(names, key.Text()) == names.end()) {
            key.Expected(fmt::format("a parameter of the template ({})", fmt::join(names, ", ")));
        }
    }
    return parameters;
}

void Parameters::Set(std::string name, Data value) {
    std::erase_if(_values, [&](const auto& entry) { return entry.first == name; });
    _values.emplace_back(std::move(name), std::move(value));
}

Data Parameters::Apply(const Data& data) const {
    if (!data.HasPlaceholders()) return data;
    if (data.IsScalar()) return ApplyToScalar(data);
    if (data.IsList()) {
        std::vector<Data> items;
        for (const Data& item : data.Items()) items.push_back(Apply(item));
        return Data::List(std::move(items), data.Where());
    }
    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : data.Entries()) entries.push_back({Apply(key), Apply(value)});
    return Data::Map(std::move(entries), data.Where());
}

Data Parameters::ApplyToScalar(const Data& scalar) const {
    std::string result;
    std::string_view rest = scalar.Text();
    for (size_t dollar = 0; (dollar = rest.find('$')) != std::string_view::npos;) {
        const bool first = dollar == 0 && rest.size() == scalar.Text().size();
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        Data value = TakePlaceholder(rest, scalar);
        if (first && rest.empty()) return value;
        // A text built on an optional parameter is as absent as the parameter.
        if (!value) return Data::Null(scalar.Where());
        result += value.Text();
    }
    result += rest;
    return Data::Scalar(std::move(result), false, scalar.Where());
}

Data Parameters::TakePlaceholder(std::string_view& text, const Data& where) const {
    if (TakeSign(text, "$")) return "$";
    return text.starts_with('(') ? TakeOperand(text, where) : TakeName(text, where);
}

Data Parameters::TakeName(std::string_view& text, const Data& where) const {
    const std::string_view name = TakeWord(text);
    const auto found = std::ranges::find_if(_values, [&](const auto& entry) { return entry.first == name; });
    if (found == _values.end()) where.Fail(fmt::format("expected a parameter listed under 'params', found ${}", name));

    Data value = found->second;
    while ((value.IsMap() || value.IsList()) && text.starts_with('.')) {
        text.remove_prefix(1);
        const std::string_view key = TakeWord(text);
        const auto index = ParseNumber<size_t>(key);
        if (value.IsList() && (!index || *index >= value.Items().size())) where.Expected("a position within the list");
        value = Data(value.IsList() ? value.Items()[*index] : value[key]);
    }
    return value;
}

Data Parameters::TakeSum(std::string_view& text, const Data& where) const {
    Data sum = TakeProduct(text, where);
    while (const char sign = TakeSign(text, "+-")) {
        const double term = TakeProduct(text, where).Double();
        sum = Number(sum.Double() + (sign == '+' ? term : -term), where);
    }
    return sum;
}

Data Parameters::TakeProduct(std::string_view& text, const Data& where) const {
    Data product = TakeOperand(text, where);
    while (const char sign = TakeSign(text, "*/%")) {
        const double left = product.Double();
        const double right = TakeOperand(text, where).Double();
        product = Number(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right), where);
    }
    return product;
}

Data Parameters::TakeOperand(std::string_view& text, const Data& where) const {
    if (TakeSign(text, "-")) return Number(-TakeOperand(text, where).Double(), where);
    if (TakeSign(text, "(")) {
        Data inner = TakeSum(text, where);
        if (!TakeSign(text, ")")) where.Expected("a closing bracket");
        return inner;
    }
    text = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return TakeName(text, where);
    double number = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return Number(number, where);
}
