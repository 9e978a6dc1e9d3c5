#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Arithmetic on numbers that came from outside: a result that does not fit stops at the type's limit.
namespace base {

template <std::signed_integral T>
T saturatedSum(T first, std::type_identity_t<T> second) {
  T sum;
  if (!__builtin_add_overflow(first, second, &sum)) return sum;
  return second > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T saturatedDifference(T first, std::type_identity_t<T> second) {
  T difference;
  if (!__builtin_sub_overflow(first, second, &difference)) return difference;
  return second < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T saturatedProduct(T first, std::type_identity_t<T> second) {
  T product;
  if (!__builtin_mul_overflow(first, second, &product)) return product;
  return (first < 0) == (second < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace base
