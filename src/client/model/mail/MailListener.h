#pragma once

namespace Trelvonic::Protocol {
enum MailGetAdjunctResultS2C_Error : int;
}

namespace client {

// The mail list screen.
class MailListener {
public:
  // A fetch has been answered, and its outcome shown and applied.
  virtual void updateForFetch(Trelvonic::Protocol::MailGetAdjunctResultS2C_Error outcome) = 0;

protected:
  ~MailListener() = default;
};

}  // namespace client
