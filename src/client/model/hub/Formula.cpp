/*
 * Evaluates a formula in one pass, without building a tree. Each level of precedence has its
 * method: sum calls product, product calls factor, and factor calls sum again for brackets. All of
 * them eat from the front of the same remaining text, so the order of the calls is the order of
 * reading. A fault travels up as a value through the arithmetic, and is turned into an empty
 * result at the end.
 */
#include "client/model/hub/Formula.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace client {

namespace {

// Stands for a fault, since it survives every operation.
constexpr double kFault = std::numeric_limits<double>::quiet_NaN();
// Bounds the recursion, so that a long run of brackets or minus signs gives a fault and does not
// exhaust the stack.
constexpr int kMaxDepth = 64;

// Reads a formula by recursive descent, and works it out as it goes.
class Parser {
public:
  Parser(std::string_view text, const FormulaVariables& variables) : _rest(text), _variables(variables) {}

  double whole() {
    const double value = sum(0);
    skipBlanks();
    // Text left over is a fault: "2 3" reads 2 and stops before the 3.
    return _rest.empty() ? value : kFault;
  }

private:
  double sum(int depth) {
    // Looping, not recursing, makes operators of equal rank group from the left: 8 - 3 - 2 is 3,
    // not 7.
    for (double value = product(depth);;) {
      if (take('+')) {
        value += product(depth);
      } else if (take('-')) {
        value -= product(depth);
      } else {
        return value;
      }
    }
  }

  double product(int depth) {
    for (double value = factor(depth);;) {
      if (take('*')) {
        value *= factor(depth);
      } else if (take('/')) {
        value /= factor(depth);
      } else {
        return value;
      }
    }
  }

  double factor(int depth) {
    if (depth > kMaxDepth) return kFault;
    // The sign belongs to the next factor alone, so -2 * 3 is read as (-2) * 3. Two signs in a row
    // cancel out.
    if (take('-')) return -factor(depth + 1);
    if (take('n')) return variable();
    if (!take('(')) return number();
    const double value = sum(depth + 1);
    return take(')') ? value : kFault;
  }

  double variable() {
    // The digit must follow the n directly. Of "n12" this takes n1, and the 2 left over makes the
    // whole formula a fault.
    if (_rest.empty() || _rest.front() < '1' || _rest.front() > '5') return kFault;
    const double value = _variables[_rest.front() - '1'];
    _rest.remove_prefix(1);
    return value;
  }

  double number() {
    // Cutting the text to digits and points first keeps from_chars from accepting a sign, an
    // exponent or "inf". When it can read no number, the value stays a fault.
    const auto digits = _rest.substr(0, _rest.find_first_not_of("0123456789."));
    double value = kFault;
    const auto end = std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    _rest.remove_prefix(end - digits.data());
    return value;
  }

  bool take(char symbol) {
    skipBlanks();
    if (!_rest.starts_with(symbol)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  void skipBlanks() {
    while (_rest.starts_with(' ') || _rest.starts_with('\t')) _rest.remove_prefix(1);
  }

  std::string_view _rest;
  const FormulaVariables& _variables;
};

}  // namespace

std::optional<double> evaluateFormula(std::string_view text, const FormulaVariables& variables) {
  const double value = Parser(text, variables).whole();
  // An infinite result, such as that of 1 / 0, is dropped here along with the faults.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace client
