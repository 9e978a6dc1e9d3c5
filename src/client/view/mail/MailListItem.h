#pragma once

#include "client/model/mail/Mail.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace client {

// One mail in the list: the sender's head and name, the title, whether it is unread or holds attachments,
// and on the system tab the days or hours it has left. Nothing counts down while it shows.
class MailListItem : public engine::Node {
public:
  static constexpr engine::Size kSize{640, 154};

  MailListItem();

  void setLeftTimeVisibled(bool visible) { _showsTimeLeft = visible; }
  void setMail(std::shared_ptr<Mail> mail);
  const std::shared_ptr<Mail>& getMail() const { return _mail; }
  void setHighlight(bool visible);

  // The text of the time left, by whole hours.
  static std::string timeLeftText(int64_t hours);

private:
  std::shared_ptr<Mail> _mail;
  bool _showsTimeLeft = false;
  engine::Node *_head = nullptr, *_new = nullptr, *_highlight = nullptr;
  engine::Label *_sender = nullptr, *_title = nullptr, *_attach = nullptr, *_left = nullptr;
};

}  // namespace client
