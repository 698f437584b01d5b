#pragma once

#include <string>
#include <vector>

#include "platform/data/Data.h"

/// The values that `$name` stands for inside a template.
///
/// `$name` or `$name.key` alone becomes the value, whatever its kind; inside a longer text it becomes the value's text.
/// `$(index * 2 + 1)` is arithmetic, `$(name)` sets a name off from the letters after it, and `$$` is a dollar sign.
class Parameters {
public:
    /// The defaults in `declared`, replaced by what `given` holds.
    static Parameters Bind(const Data& declared, const Data& given);

    void Set(std::string name, Data value);
    Data Apply(const Data& data) const;

private:
    Data ApplyToScalar(const Data& scalar) const;
    /// These take what they read off the front of `text`.
    Data TakePlaceholder(std::string_view& text, const Data& where) const;
    Data TakeName(std::string_view& text, const Data& where) const;
    Data TakeSum(std::string_view& text, const Data& where) const;
    Data TakeProduct(std::string_view& text, const Data& where) const;
    Data TakeOperand(std::string_view& text, const Data& where) const;

    std::vector<std::pair<std::string, Data>> _values;
};
