#pragma once

#include <span>

#include "client/framework/TextValue.h"

// Fills formats that are only known at run time. A value that does not fit its conversion prints as text, a
// "%" that begins no conversion stays, and what was inserted is never scanned again.
namespace client::text_format {

struct Variable {
  std::string_view name;
  TextValue value;
};

// The printf conversions alone.
std::string plain(std::string_view format, std::span<const TextValue> arguments);
// Also "%{2}s" (argument 2), "%{1.field}s", "%{1:method@default}s" and "%{-2}" (go on from argument 2).
std::string positional(std::string_view format, std::span<const TextValue> arguments);
// "%{name}" from the variables; printf conversions too, when there are arguments.
std::string named(std::string_view format, std::span<const Variable> variables,
                  std::span<const TextValue> arguments);

}  // namespace client::text_format
