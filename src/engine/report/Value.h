// The types and values that a report's fields, parameters and formulas share.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "platform/Text.h"

namespace orvelline::engine {

enum class FieldType { Text, Number, Currency, Boolean, Date, Time, DateTime };

constexpr bool IsNumeric(FieldType type) { return type == FieldType::Number || type == FieldType::Currency; }

// Null, a number or UTF-8 text. Truth values are 0 and 1; dates and times are days since 30 December 1899.
using Value = std::variant<std::monostate, double, std::string>;
using ValueView = std::variant<std::monostate, double, std::string_view>;

ValueView Borrow(const Value& value);

// Negative, zero or positive. Null comes first. Texts are ordered without regard to case, but only identical texts are
// equal.
int CompareValues(const ValueView& left, const ValueView& right);

// The word that stands for the type in a report file.
std::string_view TypeName(FieldType type);
std::optional<FieldType> TypeNamed(std::string_view name);

// Reads a value of any type but text as it is written in a data file: 12.5, true, 2026-01-31, 08:30:00.
std::optional<double> ParseValue(std::string_view text, FieldType type);

}  // namespace orvelline::engine
