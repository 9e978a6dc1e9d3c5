/*
 * Fills one row from a mail, over outlets bound once in the constructor, so that the same row can
 * be given another mail later.
 */
#include "client/view/mail/MailListItem.h"

#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kHeadWidth = 95;
constexpr int64_t kHoursADay = 24;

}  // namespace

MailListItem::MailListItem() : Node(kSize) {
  LayoutBinding binding(*this);
  binding.outlet("node_head", _head)
      .outlet("sprite_new", _new)
      .outlet("bg_highlight", _highlight)
      .outlet("label_sender", _sender)
      .outlet("label_title", _title)
      .outlet("label_attach", _attach)
      .outlet("label_left", _left);
  addChild(Layouts::Instance().load("MailListItem.ccbi", binding.requireEveryOutlet()));
  _highlight->setVisible(false);
}

std::string MailListItem::timeLeftText(int64_t hours) {
  // Days are rounded up: 24 hours give 1 day and 25 give 2. Below 24 the hours themselves show,
  // and a negative count shows as 0.
  if (hours >= kHoursADay)
    return _tr("left days %{day}", {{"day", std::to_string((hours + kHoursADay - 1) / kHoursADay)}});
  return _tr("left hours %{hour}", {{"hour", std::to_string(std::max<int64_t>(hours, 0))}});
}

// Reads the flag of `setLeftTimeVisibled`, which therefore has to be set before the mail.
void MailListItem::setMail(std::shared_ptr<Mail> mail) {
  _mail = std::move(mail);
  _head->removeAllChildren();
  // Heads are only ever shrunk: one 190 wide is scaled by 0.5, while one of 95 or less keeps its
  // size.
  if (Node* head = _res(_mail->getSenderIconId()).showIn(*_head); head && head->size().width > kHeadWidth)
    head->setScale(kHeadWidth / head->size().width);
  _sender->setText(_mail->getSenderName());
  _title->setText(_mail->getTitle());
  _new->setVisible(_mail->getIsNew());
  _attach->setText(_mail->getAttachment().empty() ? std::string() : _tr("has attach"));
  _left->setText(_showsTimeLeft ? timeLeftText(_mail->getLeftHours().hours) : std::string());
}

void MailListItem::setHighlight(bool visible) { _highlight->setVisible(visible); }

}  // namespace client
