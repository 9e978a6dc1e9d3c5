#pragma once

#include "client/model/account/LoginNews.h"
#include "engine/scene/Node.h"

namespace engine {
class ScrollView;
}

namespace client {

class LoginNoticeDetailView;
class LoginNoticeItem;

// One category's heading and its list of titles, laid out for the whole screen.
class LoginNoticePage : public engine::Node {
public:
  LoginNoticePage(NewsPage news, int touchPriority);

  // Opens or closes the title at that point of the screen, if there is one.
  void tapAt(engine::Vec2 point);

private:
  void addHeading();
  void open(LoginNoticeItem& item);
  void closeDetail();
  // The bars from `firstLifted` on make room for a panel of height `gap`.
  void arrange(int firstLifted, float gap);

  NewsPage _news;
  engine::ScrollView* _scrollView;
  LoginNoticeDetailView* _detail;
  std::vector<LoginNoticeItem*> _items;
};

}  // namespace client
