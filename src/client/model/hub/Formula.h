#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace client {

// The values of n1 to n5.
using FormulaVariables = std::array<double, 5>;

// Works out decimal numbers, the variables, + - * / and brackets. Gives nothing for any other text, or when
// the result is not a finite number.
std::optional<double> evaluateFormula(std::string_view text, const FormulaVariables& variables);

}  // namespace client
