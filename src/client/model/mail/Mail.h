#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schema/Messages.h"

namespace Trelvonic::Protocol {
class MailRecord;
}

namespace client {

// One mail from the system, the guild or a player.
class Mail {
public:
  static constexpr int64_t kSystemSender = 0;
  static constexpr int64_t kGuildSender = -1;

  struct Attachment {
    int iType = 0;  // A reward kind.
    int configId = 0;
    int num = 0;

    bool operator==(const Attachment&) const = default;
  };

  struct TimeLeft {
    int64_t hours = 0;    // Rounded up; 0 once it has expired.
    int64_t seconds = 0;  // Negative once it has expired.
  };

  // Keeps its attachments when the record names none.
  void update(const proto::MailRecord& record);

  int64_t getId() const { return _id; }
  int64_t getSenderId() const { return _senderId; }
  // Picture and name are those that the friend list held when the mail arrived.
  int getSenderIconId() const { return _senderIconId; }
  const std::string& getSenderName() const { return _senderName; }
  const std::string& getTitle() const { return _title; }
  const std::string& getContent() const { return _content; }
  const std::vector<Attachment>& getAttachment() const { return _attachments; }
  void setAttachment(std::vector<Attachment> attachments) { _attachments = std::move(attachments); }
  bool getIsNew() const { return _isNew; }
  void setIsNew(bool isNew) { _isNew = isNew; }
  int64_t getCreatedTime() const { return _createdTime; }
  TimeLeft getLeftHours() const;

private:
  static constexpr int kDefaultSenderIcon = 3011401;

  void setSenderId(int64_t senderId);

  int64_t _id = 0;
  int64_t _senderId = kSystemSender;
  int _senderIconId = kDefaultSenderIcon;
  std::string _senderName;
  std::string _title;
  std::string _content;
  std::vector<Attachment> _attachments;
  bool _isNew = false;
  int64_t _createdTime = 0;
};

using MailList = std::vector<std::shared_ptr<Mail>>;

}  // namespace client
