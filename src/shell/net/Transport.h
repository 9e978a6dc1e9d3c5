#pragma once

#include "base/Frame.h"

namespace shell {

using LinkId = int;  // Above 0, and never used twice.

struct Endpoint {
  std::string address;
  int port = 0;
};

struct LinkEvent {
  // Closed ends every link that the client does not close itself, whether or not it ever opened.
  enum class Kind { Opened, Received, Closed };

  LinkId link = 0;
  Kind kind = Kind::Closed;
  base::Frame frame;
};

// Connections that carry frames. No call blocks; what happens is polled.
class Transport {
public:
  virtual ~Transport() = default;

  virtual LinkId open(const Endpoint& endpoint) = 0;
  virtual void send(LinkId link, base::Frame frame) = 0;
  // Frames sent before still go out.
  virtual void close(LinkId link) = 0;
  virtual std::optional<LinkEvent> poll() = 0;
  // Whether a frame of this id has come on the link and waits to be polled.
  virtual bool hasWaiting(LinkId link, int messageId) = 0;
};

}  // namespace shell
