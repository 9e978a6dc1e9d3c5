/*
 * Merges pushed mail records into two lists, one for system and guild mail and one for players'
 * mail, and sends the player's mail requests. A pushed list goes through insertMails() before
 * anyone is told of it. A fetch of attachments is the one request with a handler here: it shows
 * the gains, updates the package and then informs the list screen.
 */
#include "client/model/mail/MailBox.h"

#include <algorithm>

#include "client/common/EventType.h"
#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/framework/Net.h"
#include "client/model/Prompts.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "engine/core/NotificationCenter.h"
#include "protocol/mail.pb.h"

namespace client {
namespace {

constexpr int kReadFlag = 1;

// The column starts higher the longer it is, to stay near the middle of the screen.
void showGains(const GainedItems& gains) {
  // Three gains start at heights 10, -80 and -170 with delays of 0, 0.5 and 1; a single one starts
  // at -90 without delay.
  constexpr float kLift = 50, kLineHeight = 90;
  constexpr double kInterval = 0.5;
  const int count = static_cast<int>(gains.size());
  for (int i = 0; i < count; ++i)
    prompts().floatGain(gains[i], kLift * (count - 1) - kLineHeight * (i + 1), kInterval * i);
  if (count > 0) prompts().playSound(SFX_ITEM_ACQUIRED);
}

}  // namespace

MailBox::MailBox() : _fetch(this, &MailBox::fetchAttachmentResutl) {
  // The lists must exist before the first message, since boxOf() dereferences them.
  reset();
  net().registMsgCallback(this, &MailBox::updateMailsResult);
}

void MailBox::reset() {
  // New lists are made instead of emptying the old ones: a screen that still holds an old pointer
  // keeps the old mails and has to ask for the list again.
  _systemMails = std::make_shared<MailList>();
  _privateMails = std::make_shared<MailList>();
}

void MailBox::updateMailsResult(const proto::MsgS2CMailList& message) {
  // Merged before the two announcements, so that their listeners find the new mails in the boxes.
  insertMails(message.mail());
  // The city's mail icon shows whether anything is unread.
  engine::notifications().post(EventType::UPDATE_TIP);
  _mailsArrived.emit();
}

void MailBox::insertMails(const proto::MailRecords& records) {
  for (const auto& record : records.data()) {
    MailList& box = boxOf(record.sender());
    // A held mail is updated only when the record turns it from unread to read. A repeated unread
    // record therefore cannot make a mail new again that was marked as read here.
    const auto known = std::ranges::find(box, record.id(), &Mail::getId);
    if (known == box.end()) {
      box.emplace_back(std::make_shared<Mail>())->update(record);
    } else if (record.flag() > 0 && (*known)->getIsNew()) {
      (*known)->update(record);
    }
  }
}

void MailBox::deleteMail(const Mail& mail) {
  MailList& box = boxOf(mail.getSenderId());
  // A mail that is not held is ignored. Erasing may destroy the very object that was passed in, so
  // a caller who goes on using it must hold its own shared pointer.
  if (const auto held = std::ranges::find(box, mail.getId(), &Mail::getId); held != box.end())
    box.erase(held);
}

bool MailBox::getHasNewMailForSys() const { return std::ranges::any_of(*_systemMails, &Mail::getIsNew); }

bool MailBox::getHasNewMailForPriv() const { return std::ranges::any_of(*_privateMails, &Mail::getIsNew); }

void MailBox::sortMails(MailList& mails) {
  // Pairs compare the attachment flag first: a mail with attachments from time 100 comes before
  // one without from time 900. Equal mails keep their order.
  std::ranges::stable_sort(mails, std::greater(), [](const auto& mail) {
    return std::pair(!mail->getAttachment().empty(), mail->getCreatedTime());
  });
}

void MailBox::reqFetchAttachment(int64_t mailId) {
  proto::MailGetAdjunctC2S request;
  request.set_mail(mailId);
  _fetch.send(request);
}

void MailBox::fetchAttachmentResutl(const proto::MailGetAdjunctResultS2C& reply) {
  using Reply = proto::MailGetAdjunctResultS2C;
  switch (reply.error()) {
    case Reply::NO_ERROR_CODE:
      showGains(package().getGainedItemsExt(reply.client()));
      package().parseClientSyncMsg(reply.client());
      break;
    case Reply::NOT_FOUND_MAIL: prompts().toast(_tr("no such mail")); break;
    case Reply::NOT_FOUND_ADJUNCT: prompts().toast(_tr("no attach")); break;
    case Reply::ITEM_BAG_FULL: prompts().toast(_tr("bag is full")); break;
    case Reply::CARD_BAG_FULL: prompts().toast(_tr("card bag is full")); break;
    case Reply::EQUIP_BAG_FULL: prompts().toast(_tr("equip bag is full")); break;
    default: break;
  }
  // Last, so that the screen finds the package already updated. It is told of errors without a
  // toast too, and may be gone by now.
  if (_view) _view->updateForFetch(reply.error());
}

// The held mail keeps its unread flag; setIsNew() or a later record changes that.
void MailBox::reqMarkRead(int64_t mailId) {
  proto::MailUpdateC2S request;
  request.set_flag(kReadFlag);
  request.set_id(mailId);
  net().send(request);
}

void MailBox::reqRemove(int64_t mailId) {
  proto::MsgC2SMailRemove request;
  request.set_id(mailId);
  net().send(request);
}

void MailBox::reqSendToFriend(int64_t friendId, const std::string& title, const std::string& content) {
  proto::MsgC2SMailToFriend request;
  auto& mail = *request.mutable_mail();
  mail.set_sender(player().getId());
  mail.set_reciver(friendId);
  mail.set_title(title);
  mail.set_content(content);
  net().send(request);
}

}  // namespace client
