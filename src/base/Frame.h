#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// One message on a connection, in either direction. On the wire, every number big-endian:
//
//   2 bytes   "TV"
//   4 bytes   length of the body, at most kMaxBodyBytes
//   4 bytes   message id
//   8 bytes   player id; 0 before a login
//   the body, a Protocol Buffers message
struct Frame {
  static constexpr size_t kHeaderBytes = 18;
  static constexpr size_t kMaxBodyBytes = 4 << 20;

  int messageId = 0;
  int64_t playerId = 0;
  std::string body;

  std::string encode() const;
  bool operator==(const Frame&) const = default;
};

// Cuts a stream of bytes into frames, however the stream was split.
class FrameReader {
public:
  void append(std::string_view bytes) { _pending += bytes; }
  // Nothing while the next frame is incomplete, and for good once the stream is garbled.
  std::optional<Frame> next();
  bool isGarbled() const { return _isGarbled; }
  // What has come of frames that have not come whole.
  size_t pendingBytes() const { return _pending.size(); }

private:
  std::string _pending;
  bool _isGarbled = false;
};

}  // namespace base
