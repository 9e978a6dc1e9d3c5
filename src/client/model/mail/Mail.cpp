/*
 * Turns a server mail record into what the mail screen shows: cleaned texts, the sender's name and
 * picture, the attachments as reward kinds and the time left. update() may run again on the same
 * mail and overwrites its fields, with the attachments as the one exception.
 */
#include "client/model/mail/Mail.h"

#include <algorithm>

#include "base/Date.h"
#include "base/Log.h"
#include "base/Utf8Shown.h"
#include "client/common/Clock.h"
#include "client/framework/Localization.h"
#include "client/model/friend/Friend.h"
#include "client/model/item/Reward.h"
#include "protocol/mail.pb.h"

namespace client {
namespace {

using proto::MailAdjunct;

constexpr int64_t kMailLifetime = 7 * base::kDay;

struct Kind {
  MailAdjunct::Type word;
  int rewardType;
};

// An attachment type without a row here is logged and left out of the mail.
constexpr Kind kKinds[] = {
    {MailAdjunct::ADJ_COIN, kRewardCoin}, {MailAdjunct::ADJ_MONEY, kRewardMoney},
    {MailAdjunct::ADJ_ITEM, kRewardItem}, {MailAdjunct::ADJ_EQUIPMENT, kRewardEquipment},
    {MailAdjunct::ADJ_CARD, kRewardCard}, {MailAdjunct::ADJ_JIANGHUN, 20},
    {MailAdjunct::ADJ_RANK_POINT, 25},    {MailAdjunct::ADJ_GUILD_POINT, 26},
    {MailAdjunct::ADJ_BABLE_POINT, 27},   {MailAdjunct::ADJ_LOYALTY, 28},
};

std::vector<Mail::Attachment> attachmentsOf(const proto::MailAdjuncts& records) {
  std::vector<Mail::Attachment> attachments;
  for (const auto& record : records.adjuncts()) {
    const auto* kind = std::ranges::find(kKinds, record.type(), &Kind::word);
    if (kind == std::end(kKinds)) {
      base::log::warning("invalid type of mail attachment !!");
      continue;
    }
    // An id below the limit is replaced by the reward kind, so a coin record with such an id gets
    // kRewardCoin; from the limit upwards the record's own id stays.
    const int configId = record.configid() < kResourceIdLimit ? kind->rewardType : record.configid();
    attachments.push_back({kind->rewardType, configId, record.count()});
  }
  return attachments;
}

}  // namespace

void Mail::update(const proto::MailRecord& record) {
  _id = record.id();
  setSenderId(record.sender());
  // A server of before may pass on what a player hid in a letter: it is shown without it.
  _title = base::utf8::shown(record.title(), base::utf8::LineBreaks::Dropped);
  _content = base::utf8::shown(record.content(), base::utf8::LineBreaks::Kept);
  _isNew = record.flag() == 0;
  _createdTime = record.time();
  // A list that is present but empty does clear the attachments.
  if (record.has_adjuncts()) _attachments = attachmentsOf(record.adjuncts());
}

void Mail::setSenderId(int64_t senderId) {
  _senderId = senderId;
  // Reset first, so that a sender who is not in the friend list gets the default picture and an
  // empty name, not those of an earlier update.
  _senderIconId = kDefaultSenderIcon;
  _senderName.clear();
  if (senderId == kSystemSender) {
    _senderName = _tr("sys msg");
  } else if (senderId == kGuildSender) {
    _senderName = _tr("guild_message");
  } else if (const auto sender = Friend::Instance().getFriendDataWithFriendId(senderId)) {
    _senderIconId = sender->getAvatarId();
    _senderName = sender->getName();
  }
}

Mail::TimeLeft Mail::getLeftHours() const {
  // With 5400 seconds left the hours are 2; once expired the quotient is 0 or less and is held at
  // 0, while the seconds stay negative.
  const int64_t seconds = Clock::Instance().DiffWithServerTime(_createdTime + kMailLifetime);
  return {std::max<int64_t>(0, base::ceilDiv(seconds, base::kHour)), seconds};
}

}  // namespace client
