/*
 * Builds a title bar whose size comes from its picture, with two badges at the same spot that
 * start hidden and follow the notice's state.
 */
#include "client/view/login/notice/LoginNoticeItem.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr float kFontSize = 22;
constexpr Color kInk{0, 66, 121};
constexpr float kBadgeX = 46;
constexpr float kTitleMargin = 76;

}  // namespace

LoginNoticeItem::LoginNoticeItem(int index) : BaseView("LoginNoticeItem"), _index(index) {
  Sprite* bar = add<Sprite>("#login_notice_title_bar.png");
  // The badges and the title are placed by this size, so it is set before they are added.
  setSize(bar->size());
  setIgnoreAnchor(false);
  setAnchor(anchor::kCenter);
  bar->setPosition(size().center());
  _hotBadge = addBadge("#login_notice_title_hot.png");
  _newBadge = addBadge("#login_notice_title_new.png");
  _label = add<Label>("Notice Title", kFontSize, kInk);
  // Keeps 76 free on both sides, so a bar 455 wide would leave 303 for the title.
  _label->setMaxWidth(size().width - 2 * kTitleMargin);
  _label->setPosition(size().center());
}

// Any state other than "new" or "hot" hides both badges.
void LoginNoticeItem::setState(std::string state) {
  _state = std::move(state);
  _newBadge->setVisible(_state == "new");
  setIsHot(_state == "hot");
}

const std::string& LoginNoticeItem::getLabelText() const { return _label->text(); }

void LoginNoticeItem::setLabelText(const std::string& text) { _label->setText(text); }

Node* LoginNoticeItem::addBadge(const char* frame) {
  Sprite* badge = add<Sprite>(frame);
  badge->setPosition(kBadgeX, size().height / 2);
  badge->setVisible(false);
  return badge;
}

}  // namespace client
