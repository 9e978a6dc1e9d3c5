/*
 * Writes frames as bytes and cuts received bytes back into frames; encode and next must handle the
 * header's fields in the same order and widths.
 */
#include "base/Frame.h"

namespace base {
namespace {

constexpr std::string_view kMagic = "TV";

template <class Number>
void put(std::string& bytes, Number value) {
  // Highest byte first: 258 in four bytes is 0, 0, 1, 2.
  for (int byte = sizeof(Number) - 1; byte >= 0; --byte) bytes += static_cast<char>(value >> 8 * byte);
}

template <class Number>
Number take(std::string_view& bytes) {
  uint64_t value = 0;
  for (const unsigned char byte : bytes.substr(0, sizeof(Number))) value = value << 8 | byte;
  bytes.remove_prefix(sizeof(Number));
  return static_cast<Number>(value);
}

}  // namespace

std::string Frame::encode() const {
  std::string bytes(kMagic);
  put(bytes, static_cast<uint32_t>(body.size()));
  put<int32_t>(bytes, messageId);
  put<int64_t>(bytes, playerId);
  return bytes + body;
}

std::optional<Frame> FrameReader::next() {
  if (_isGarbled || _pending.size() < Frame::kHeaderBytes) return std::nullopt;
  std::string_view rest = std::string_view(_pending).substr(kMagic.size());
  const size_t length = take<uint32_t>(rest);
  // Judged before the body has come, so a wrong length is not waited for.
  _isGarbled = !_pending.starts_with(kMagic) || length > Frame::kMaxBodyBytes;
  if (_isGarbled || _pending.size() < Frame::kHeaderBytes + length) return std::nullopt;

  // Braces evaluate from left to right, so the message id is taken before the player id.
  Frame frame{take<int32_t>(rest), take<int64_t>(rest), std::string(rest.substr(0, length))};
  _pending.erase(0, Frame::kHeaderBytes + length);
  return frame;
}

}  // namespace base
