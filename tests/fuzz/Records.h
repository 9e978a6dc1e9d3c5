#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

// A run of messages in a shape that mutates well: 4 bytes of message id and 2 of body length, big-endian,
// then the body. A length beyond the input's end takes what is left.
struct Record {
  int messageId = 0;
  std::string_view body;
};

inline std::vector<Record> records(std::string_view input) {
  constexpr size_t kHeadBytes = 6;
  std::vector<Record> all;
  while (input.size() >= kHeadBytes) {
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<unsigned char>(input[at])); };
    const int id = static_cast<int>(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
    const size_t length = std::min<size_t>(byte(4) << 8 | byte(5), input.size() - kHeadBytes);
    all.push_back({id, input.substr(kHeadBytes, length)});
    input.remove_prefix(kHeadBytes + length);
  }
  return all;
}

}  // namespace fuzz
