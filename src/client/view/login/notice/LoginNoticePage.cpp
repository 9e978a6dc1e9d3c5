/*
 * Stacks one category's titles in a scroll view and shares a single text panel among them. A tap
 * reaches `tapAt`, which opens the title under it or closes the panel. Both ways end in `arrange`,
 * which places the bars and leaves a gap for the panel when there is one.
 */
#include "client/view/login/notice/LoginNoticePage.h"

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/view/login/notice/LoginNoticeDetailView.h"
#include "client/view/login/notice/LoginNoticeItem.h"
#include "config/text.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kArea{455, 530};
constexpr float kAreaLift = 25;
constexpr float kHeadingGap = 18;
constexpr float kDetailIndent = 10;

}  // namespace

LoginNoticePage::LoginNoticePage(NewsPage news, int touchPriority)
    : _news(std::move(news)),
      _scrollView(add<ScrollView>(kArea)),
      _detail(_scrollView->container().add<LoginNoticeDetailView>()) {
  _scrollView->setPosition(screenCenter() - kArea.center() + Vec2{0, kAreaLift});
  _scrollView->setTouchPriority(touchPriority);
  _detail->setVisible(false);
  // Read before any text is set, so this is the width of the background picture and not the one
  // reported later.
  _detail->setPositionX(_detail->getContentSize().width / 2 + kDetailIndent);
  for (const NewsItem& entry : _news.notice) {
    // Indices follow the order of the news from 1, so a title finds its text at its index less
    // one.
    auto* item = _scrollView->container().add<LoginNoticeItem>(static_cast<int>(_items.size()) + 1);
    item->setLabelText(entry.title);
    item->setState(entry.state);
    _items.push_back(item);
  }
  arrange(1, 0);
  addHeading();
}

void LoginNoticePage::addHeading() {
  const auto* category = AllConfig::system_notice().find(_news.type);
  // A type that the table does not know leaves the page without a heading.
  if (!category) return;
  Sprite* heading = add<Sprite>(_resFrame(category->title_res()));
  heading->setPosition(screenCenter() + Vec2{0, kArea.height / 2 + heading->size().height + kHeadingGap});
}

void LoginNoticePage::tapAt(Vec2 point) {
  const auto hit = std::ranges::find_if(_items, [&](const Node* item) { return isHit(*item, point); });
  if (hit == _items.end()) return;
  if ((*hit)->getIsOpened()) {
    closeDetail();
  } else {
    open(**hit);
  }
}

// With bars 60 high and a panel of 200, title 3 has two bars below it. The panel is centred at 120
// + 100 = 220, and the bar moves up to 350. The text has to be set first, since the gap is its
// height.
void LoginNoticePage::open(LoginNoticeItem& item) {
  item.setIsOpened(true);
  const int below = item.getIndex() - 1;
  _detail->setLabelText(_news.notice[below].content);
  const float gap = _detail->getContentSize().height;
  _detail->setPositionY(item.size().height * below + gap / 2);
  _detail->setVisible(true);
  arrange(item.getIndex(), gap);
  // Reads the position that `arrange` has just set, and brings the bar's upper edge to the top of
  // the view: 530 - 350 - 30 = 150.
  _scrollView->setOffset({0, kArea.height - item.position().y - item.size().height / 2});
}

void LoginNoticePage::closeDetail() {
  _detail->setVisible(false);
  for (LoginNoticeItem* item : _items) item->setIsOpened(false);
  // Read before the container shrinks and put back afterwards, so the list stays where the player
  // had scrolled it.
  const Vec2 offset = _scrollView->offset();
  arrange(1, 0);
  _scrollView->setOffset(offset);
}

void LoginNoticePage::arrange(int firstLifted, float gap) {
  const Size bar = _items.empty() ? Size() : _items.front()->size();
  for (LoginNoticeItem* item : _items) {
    const float lift = item->getIndex() >= firstLifted ? gap : 0;
    item->setPosition(bar.center() + Vec2{0, bar.height * (item->getIndex() - 1) + lift});
  }
  _scrollView->setContainerSize({bar.width, bar.height * _items.size() + gap});
}

}  // namespace client
