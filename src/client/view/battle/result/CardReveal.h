#pragma once

#include <vector>

#include "client/view/component/BaseView.h"

namespace client {

// Shows rare cards at full size, one to a page.
class CardReveal : public BaseView {
public:
  // The first card grows out of `origin`.
  CardReveal(const std::vector<int>& configIds, engine::Vec2 origin);

  base::Signal<> closed;

private:
  void addPages(const std::vector<int>& configIds, engine::Vec2 origin);
  void turnPage(float swipe);
  void closeHandler();

  engine::Node* _pages = nullptr;
  engine::Node* _swipeHint = nullptr;
  int _pageCount;
  int _page = 0;
};

}  // namespace client
