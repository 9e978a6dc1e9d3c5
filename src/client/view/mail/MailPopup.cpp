/*
 * Shows one of three panels from a single loaded layout: a system letter, a private letter or the
 * writing form. After construction one of the show methods has to be called, and reading,
 * replying, deleting and fetching work on the mail that showMailContent stored. Requests go to
 * MailBox or Guild, and a fetch's outcome comes back through fetchResult, which empties the mail
 * and its row. The mail list is told of deletions and fetches when the popup was given one.
 * Questions and bag offers are put on the running scene, not inside the popup.
 */
#include "client/view/mail/MailPopup.h"

#include <algorithm>
#include <map>

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/SoundManager.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/friend/Friend.h"
#include "client/model/guild/Guild.h"
#include "client/model/hub/GameData.h"
#include "client/model/mail/MailBox.h"
#include "client/model/package/Package.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/controls/EditBoxExt.h"
#include "client/view/component/popup/PopupView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/mail/MailListView.h"
#include "engine/layout/LayoutBinding.h"
#include "engine/render/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/text/RichLabel.h"
#include "engine/widget/Button.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableView.h"
#include "protocol/mail.pb.h"

namespace client {
using namespace engine;
namespace {

using FetchResult = proto::MailGetAdjunctResultS2C;

constexpr float kContentWidth = 450;
constexpr float kContentHeight = 225;
constexpr float kContentHeightWithAttachments = 96;
constexpr float kContentFont = 24;
// Brown on the parchment of the window.
constexpr Color kContentColor{0x45, 0x14, 0x01};
// The top of the content window, inside the frame.
constexpr float kContentTop = 440;
constexpr float kPanelMargin = 10;
constexpr float kAttachmentCell = 100;
// From the cell's corner: the middle of its top.
constexpr Vec2 kAttachmentTipOffset{50, 100};
constexpr float kTitleFont = 24;
// A title measuring exactly this width already counts as too long.
constexpr float kLongestTitleWidth = 340;
constexpr float kFriendRowHeight = 30;
constexpr float kFriendFont = 20;
constexpr float kFriendListWidth = 280;
// At 30 points a row, six friends take 180 and fit; a seventh makes 210, so the list is held at
// 200 and scrolls.
constexpr float kFriendListMost = 200;
constexpr float kFriendPanelLeast = 150;
constexpr float kFriendPanelPadding = 60;
// Above the full bag's way out, the screen beneath.
constexpr int kTidyUpZ = 100;

enum class Bag { Items, Cards, Equipment };

// The order in which full bags are offered: items, cards, equipment.
std::optional<Bag> fullBagFor(const Mail& mail) {
  // These values are compared with an attachment's iType and have to agree with it. Attachments of
  // other types never hold up a fetch.
  constexpr int kItem = 6, kEquipment = 7, kCard = 8;
  bool items = false, cards = false, equipment = false;
  // The whole mail is looked at before a bag is chosen, so the order of the attachments does not
  // matter: a card followed by an item, with both bags full, still gives Items.
  for (const auto& attachment : mail.getAttachment()) {
    items |= attachment.iType == kItem && !package().checkItemBagEnoughSpace(1);
    cards |= attachment.iType == kCard && !package().checkCardBagEnoughSpace(1);
    equipment |= attachment.iType == kEquipment && !package().checkEquipBagEnoughSpace(1);
  }
  if (items) return Bag::Items;
  if (cards) return Bag::Cards;
  if (equipment) return Bag::Equipment;
  // Also the answer for a mail without attachments.
  return std::nullopt;
}

}  // namespace

// The popup comes out with no panel chosen; showMailContent, showWriteView or showGuildWriteView
// does that. The list may be null, so each use of _list tests it first.
MailPopup::MailPopup(Kind kind, MailListView* list, int priority)
    : ModalPopup("MailPopup", priority), _kind(kind), _list(list) {
  LayoutBinding binding(*this);
  // The outlets are named before loadLayout, which fills them in; the pointers must not be used
  // until it has run.
  binding.outlet("node_system", _system)
      .outlet("node_private", _private)
      .outlet("node_write", _write)
      .outlet("node_content", _content)
      .outlet("panel_content", _contentPanel)
      .outlet("node_attach", _attach)
      .outlet("panel_attach", _attachPanel)
      .outlet("node_friends", _friends)
      .outlet("panel_friends", _friendsPanel)
      .outlet("node_friendList", _friendList)
      .outlet("label_heading", _heading)
      .outlet("label_sysSender", _sysSender)
      .outlet("label_sysTitle", _sysTitle)
      .outlet("label_privSender", _privSender)
      .outlet("label_privTitle", _privTitle)
      .outlet("label_privContent", _privContent)
      .outlet("bn_fetch", _fetch)
      .outlet("bn_delete", _delete)
      .outlet("bn_friends", _friendsButton)
      .outlet("edit_receiver", _receiver)
      .outlet("edit_title", _title)
      .outlet("edit_content", _contentPicture)
      .on("closeCallback", this, &MailPopup::close)
      .on("cancelCallback", this, &MailPopup::close)
      .on("deleteCallback", this, &MailPopup::deleteCallback)
      .on("fetchCallback", this, &MailPopup::fetchCallback)
      .on("replyCallback", this, &MailPopup::replyCallback)
      .on("sendCallback", this, &MailPopup::sendCallback)
      .on("friendsListCallback", this, &MailPopup::friendsListCallback);
  loadLayout(binding, "board");
  // A letter being read ends when a touch that its widgets left ends beside the frame, wherever it began.
  // One being written keeps the usual cover at its own priority, which may be the guild menu's.
  if (kind == Kind::Reading) closeWhenATouchItTookEndsBeside();
  // A touch beside a half-written letter must not throw it away, so this is off when writing;
  // replyCallback switches it off later for a popup that began as reading.
  setTouchCloseEnable(kind == Kind::Reading);
  makeContentBox();
  _friends->setVisible(false);
}

// It keeps what fits above its last 24 points, broken into lines when the editing ends.
void MailPopup::makeContentBox() {
  // The box is 20 points narrower than its picture, 10 for each side, and 24 lower, the size of
  // its font.
  const Size area = _contentPicture->size();
  _text = EditBoxExt::converImgToEditBox(_contentPicture, kContentFont, kContentColor,
                                         Size{area.width - 2 * kPanelMargin, area.height - kContentFont})
              .get();
  _text->setPlaceholder(_tr("rich_text_forbidden"));
  // The box is made after the layout has loaded, so it is given the popup's priority here.
  setTouchPriorityWithin(*_text, touchPriority());
}

// The delete question lies on the running scene and would outlive the popup, with a button still
// bound to it, so it is taken away first.
void MailPopup::close() {
  if (_question) _question->removeFromParent();
  ModalPopup::close();
}

// Compares addresses, so the panel passed must be one of these three; any other node would leave
// them all hidden.
void MailPopup::showPanel(Node& panel) {
  for (Node* each : {_system, _private, _write}) each->setVisible(each == &panel);
}

bool MailPopup::isTitleTooLong(const std::string& title) {
  return Label::measure(title, kTitleFont).width >= kLongestTitleWidth;
}

// _mail is set first because showSystemMail and the button callbacks read it. Guild mail also
// takes the system branch, as long as its sender id is not above kSystemSender.
void MailPopup::showMailContent(const std::shared_ptr<Mail>& mail) {
  _mail = mail;
  if (mail->getSenderId() <= Mail::kSystemSender) {
    showSystemMail();
  } else {
    showPanel(*_private);
    _privSender->setText(mail->getSenderName());
    _privTitle->setText(mail->getTitle());
    _privContent->setText(mail->getContent());
  }
  // The local flag is cleared along with the request, so showing the same mail again does not
  // report it a second time.
  if (mail->getIsNew()) {
    mail->setIsNew(false);
    MailBox::Instance().reqMarkRead(mail->getId());
  }
}

void MailPopup::showSystemMail() {
  showPanel(*_system);
  _sysSender->setText(_mail->getSenderName());
  _sysTitle->setText(_mail->getTitle());
  const bool hasAttachments = !_mail->getAttachment().empty();
  const float height = hasAttachments ? kContentHeightWithAttachments : kContentHeight;
  _content->setSize({kContentWidth, height});
  // The top edge stays at 440 and the height grows downwards: 225 points put the window at y 215,
  // 96 put it at 344.
  _content->setPosition(_content->position().x, kContentTop - height);
  _contentPanel->setSize({_contentPanel->size().width, height + 2 * kPanelMargin});

  // Guild mail is what a chairman typed, and shows as typed; the game's own letters keep their markup.
  const bool isTyped = _mail->getSenderId() == Mail::kGuildSender;
  // The height is given as zero and read back from the finished text below, where it decides
  // whether the window scrolls.
  auto text = make<RichLabel>(isTyped ? escapeMarkup(_mail->getContent()) : _mail->getContent(), kContentFont,
                              Size{kContentWidth, 0});
  text->setColor(kContentColor);
  text->setOutline(colors::kBlack, 0);
  auto* window = _content->add<ScrollView>(Size{kContentWidth, height});
  window->setBounce(false);
  // The container is never lower than the window, so short text still starts at the top: 60 points
  // of text in a window of 96 hang from y 96. Text 300 high makes the container 300, and touches
  // are let in to scroll it.
  window->setContainerSize({kContentWidth, std::max(height, text->size().height)});
  text->setPosition(0, window->container().size().height);
  window->container().addChild(text);
  window->setTouchEnabled(text->size().height > height);

  _attach->setVisible(hasAttachments);
  _attachPanel->setVisible(hasAttachments);
  _fetch->setVisible(hasAttachments);
  if (!hasAttachments) {
    // With the fetch button hidden, the delete button moves to the middle between the two: from
    // 300 to 200 if fetch stood at 100.
    _delete->setPositionX((_fetch->position().x + _delete->position().x) / 2);
    return;
  }
  // With attachments the height is 96, so this is 440 - 96 - 30 = 314; the row's own top then lies
  // 5 points lower, at 309.
  const float attachTop = kContentTop - height - 3 * kPanelMargin;
  _attachPanel->setPositionY(attachTop);
  _attach->setPositionY(attachTop - kPanelMargin / 2 - _attach->size().height);
  showAttachments();
}

void MailPopup::showAttachments() {
  _attach->removeAllChildren();
  // A copy, which the row's callbacks capture in turn. fetchResult empties the mail's own list,
  // and the indices of a living row must stay valid after that.
  const auto attachments = _mail->getAttachment();
  auto* row = _attach->add<TableView>(_attach->size(), Direction::Horizontal);
  row->setSource(
      this, {.count = [attachments] { return static_cast<int>(attachments.size()); },
             .cellSize = {kAttachmentCell, 0},
             .fill =
                 [attachments](TableCell& cell, int index) {
                   // A cell can be filled again for another index, so the old icon has to go
                   // first.
                   cell.removeAllChildren();
                   cell.setName("attachment" + std::to_string(index + 1));
                   const auto& attachment = attachments[index];
                   auto icon = getItemSprite(Reward{attachment.iType, attachment.configId, attachment.num});
                   icon->setPosition(cell.size().center());
                   cell.addChild(icon);
                 }});
  // A tap on a cell, not a touch that goes on to scroll the row, shows what it holds.
  row->cellTouched.connect(this, [attachments](TableCell& cell) {
    TipsInfo::showTip(&cell, attachments.at(cell.index()).configId, {.offset = kAttachmentTipOffset});
  });
  // One less than the popup's own number, -251 with the default priority; the friends list is set
  // the same way.
  setTouchPriorityWithin(*row, touchPriority() - 1);
}

// A mail without attachments goes at once. Otherwise the question is kept in _question so that
// close can remove it, and deleteNow runs from its left button.
void MailPopup::deleteCallback() {
  _playSnd(SFX_CLICK);
  if (_mail->getAttachment().empty()) return deleteNow();
  _question = runningScene().addChildView(
      PopupView::createTextPopupWithPath({.text = _tr("delete attach mail?"),
                                          .leftCallBack = {this, &MailPopup::deleteNow},
                                          .leftNorBtn = "#shanchu0.png",
                                          .leftSelBtn = "#shanchu1.png"}));
}

// The server is asked first, then the mail is dropped locally, through the list if there is one so
// that it redraws. _mail keeps the object alive meanwhile, and closing comes last.
void MailPopup::deleteNow() {
  MailBox::Instance().reqRemove(_mail->getId());
  if (_list) {
    _list->deleteMail(*_mail, true);
  } else {
    MailBox::Instance().deleteMail(*_mail);
  }
  close();
}

// The fetch is not resumed after tidying up; the player presses the button again and the bags are
// checked afresh.
bool MailPopup::offerTidyingUp() {
  const auto bag = fullBagFor(*_mail);
  if (!bag) return false;
  // Every value of Bag needs a text here, since at() throws for a missing one.
  static const std::map<Bag, const char*> kTexts = {{Bag::Items, "bag is full,clean up?"},
                                                    {Bag::Cards, "card bag is full,clean up?"},
                                                    {Bag::Equipment, "equip bag is full,clean up?"}};
  const Bag full = *bag;
  auto tidyUp = [full] {
    if (full == Bag::Items) {
      navigator().go(route::Bag{});
    } else {
      // Cards and equipment share one route, and the flag picks between them.
      navigator().go(route::CardBag{.equipment = full == Bag::Equipment});
    }
  };
  runningScene().addChildView(PopupView::createTextPopupWithPath({.text = _tr(kTexts.at(full)),
                                                                  .leftCallBack = {this, std::move(tidyUp)},
                                                                  .leftNorBtn = "#button-nor-zhengli.png",
                                                                  .leftSelBtn = "#button-sel-zhengli.png"}),
                              kTidyUpZ);
  return true;
}

void MailPopup::fetchCallback() {
  _playSnd(SFX_CLICK);
  if (offerTidyingUp()) return;
  // The list learns which mail is meant before the request leaves, so it already knows when the
  // reply arrives.
  if (_list) _list->fetchStarted(_mail);
  MailBox::Instance().reqFetchAttachment(_mail->getId());
}

// On an error the button, the mail and the row stay as they were, so the fetch can be tried again.
// On success the emptied mail also makes deleteCallback skip its question.
void MailPopup::fetchResult(proto::MailGetAdjunctResultS2C_Error outcome) {
  if (outcome != FetchResult::NO_ERROR_CODE) return;
  _fetch->setEnabled(false);
  _mail->setAttachment({});
  _attach->removeAllChildren();
}

// Serves new letters, replies and, through showGuildWriteView, guild mail. An empty receiver is
// allowed here and refused on sending.
void MailPopup::showWriteView(const std::string& receiver) {
  showPanel(*_write);
  _heading->setText(_tr("mail_write_title"));
  _friendsButton->setVisible(true);
  _friendsButton->setPictures(FrameCache::Instance().frame("mail-friends-closed.png"));
  setFriendsListOpen(false);
  _receiver->setText(receiver);
}

void MailPopup::showGuildWriteView(const std::string& receiver) {
  showWriteView(receiver);
  // showWriteView has just made the receiver box touchable, as the flag was still false, so the
  // box is locked again below. From here on the flag keeps setEditsEnabled from unlocking it.
  _isGuildMail = true;
  _friendsButton->setVisible(false);
  _receiver->setTouchEnabled(false);
}

// The same popup turns into a writing one. The sender's name is only filled in; sendCallback still
// demands that it belongs to a friend.
void MailPopup::replyCallback() {
  _playSnd(SFX_CLICK);
  setTouchCloseEnable(false);
  showWriteView(_mail->getSenderName());
}

void MailPopup::friendsListCallback() {
  _playSnd(SFX_CLICK);
  setFriendsListOpen(!_isFriendsListOpen);
}

void MailPopup::setEditsEnabled(bool enabled) {
  _title->setTouchEnabled(enabled);
  _text->setTouchEnabled(enabled);
  _receiver->setTouchEnabled(enabled && !_isGuildMail);
}

// The three boxes take no touches while the list is open. Old rows are cleared either way, so
// opening builds the list anew from the current friends.
void MailPopup::setFriendsListOpen(bool open) {
  _isFriendsListOpen = open;
  setEditsEnabled(!open);
  _friends->setVisible(open);
  _friendsButton->setPictures(
      FrameCache::Instance().frame(open ? "mail-friends-open.png" : "mail-friends-closed.png"));
  _friendList->removeAllChildren();
  if (!open) return;

  // Copied so that the rows and the tap handler keep the same friends, in the same order, even if
  // the model changes while the list is open.
  const FriendList friends = *Friend::Instance().getCurrentFriend();
  // Two friends give a list of 60 and a panel of 150, its least; ten would need 300, so the list
  // stops at 200 and the panel at 260.
  const float height = std::min(kFriendListMost, kFriendRowHeight * std::ssize(friends));
  const float panelHeight = std::max(kFriendPanelLeast, height + kFriendPanelPadding);
  _friendsPanel->setSize({_friendsPanel->size().width, panelHeight});
  _friendList->setSize({kFriendListWidth, height});
  _friendList->setPosition(kPanelMargin, -kPanelMargin - height);
  auto* list = _friendList->add<TableView>(Size{kFriendListWidth, height});
  list->setSource(this, {.count = [friends] { return static_cast<int>(friends.size()); },
                         .cellSize = {kFriendListWidth, kFriendRowHeight},
                         .fill =
                             [friends](TableCell& cell, int index) {
                               cell.removeAllChildren();
                               auto* name =
                                   cell.add<Label>(friends[index]->getName(), kFriendFont, colors::kBlack);
                               name->setName("friendRow");
                               name->setAnchor(anchor::kLeft);
                               name->setPosition(kPanelMargin, kFriendRowHeight / 2);
                             }});
  list->cellTouched.connect(
      this, [this, friends](TableCell& cell) { pickFriend(friends[cell.index()]->getName()); });
  setTouchPriorityWithin(*list, touchPriority() - 1);
}

void MailPopup::pickFriend(const std::string& name) {
  setFriendsListOpen(false);
  _receiver->setText(name);
}

// The first check that fails shows its toast and leaves the form open with its text. Guild mail
// skips the two friend checks but still needs a receiver text and a title.
void MailPopup::sendCallback() {
  _playSnd(SFX_CLICK);
  const FriendList& friends = *Friend::Instance().getCurrentFriend();
  const std::string receiver = _receiver->text();
  const std::string title = _title->text();
  if (!_isGuildMail && friends.empty()) return prompts().toast(_tr("receiver should be friends"));
  if (receiver.empty()) return prompts().toast(_tr("no receiver"));
  std::shared_ptr<FriendData> friendTo;
  if (!_isGuildMail) {
    // The name must match exactly; the request then uses the friend's id, not the typed text.
    const auto found = std::ranges::find(friends, receiver, &FriendData::getName);
    if (found == friends.end()) return prompts().toast(_tr("receiver should be friends"));
    friendTo = *found;
  }
  if (title.empty()) return prompts().toast(_tr("pls input title"));
  if (isTitleTooLong(title)) return prompts().toast(_tr("title too long"));

  // The box may hold line breaks added for display, so its text passes through getOrgText before
  // it is sent.
  const std::string content = EditBoxExt::getOrgText(_text->text());
  if (_isGuildMail) {
    Guild::Instance().reqGuildMailC2S(title, content);
  } else {
    MailBox::Instance().reqSendToFriend(friendTo->getFriendId(), title, content);
  }
  // Shown as soon as the request has been made, without waiting for a reply.
  prompts().toast(_tr("send success"));
  close();
}

}  // namespace client
