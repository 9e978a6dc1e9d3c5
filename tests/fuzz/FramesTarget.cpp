// The frame decoder as both ends run it: bytes arrive in pieces of any size, and every frame that comes out
// must be exactly the bytes that went in, re-encoded; a garbled stream yields nothing more.
#include "base/Frame.h"
#include "fuzz/Targets.h"

TRELVONIC_FUZZ_TARGET("frames") {
  // The first byte cuts the stream into pieces of that many bytes, as reads of a socket might.
  if (input.empty()) return;
  const size_t piece = 1 + static_cast<unsigned char>(input.front()) % 64;
  const std::string_view stream = input.substr(1);

  base::FrameReader reader;
  std::string decoded;
  for (size_t at = 0; at < stream.size(); at += piece) {
    reader.append(stream.substr(at, piece));
    while (const auto frame = reader.next()) {
      if (frame->body.size() > base::Frame::kMaxBodyBytes) fuzz::fail("a frame longer than any may be");
      decoded += frame->encode();
    }
  }
  if (!stream.starts_with(decoded)) fuzz::fail("the frames decoded are not the bytes that came");
  if (reader.isGarbled()) {
    if (reader.next()) fuzz::fail("a garbled stream went on giving frames");
  } else if (decoded.size() + reader.pendingBytes() != stream.size()) {
    fuzz::fail("bytes of the stream were lost or doubled");
  }
}
