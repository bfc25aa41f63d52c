#pragma once

#include <QString>

#include <cmath>
#include <concepts>

/// Logic over values of mixed types. False, zero, not-a-number, an empty text and a missing value count as false.
namespace Compare {

template <typename Value>
bool isTrue(const Value &value)
{
    if constexpr (std::floating_point<Value>)
        return value != 0 && !std::isnan(value);
    else if constexpr (std::convertible_to<Value, QAnyStringView>)
        return !QAnyStringView(value).isEmpty();
    else if constexpr (requires { value.has_value(); })
        return value.has_value() && isTrue(*value);
    else
        return static_cast<bool>(value);
}

/// The logical "and" of any number of values; true of none.
bool all(const auto &...values)
{
    return (isTrue(values) && ...);
}

} // namespace Compare
