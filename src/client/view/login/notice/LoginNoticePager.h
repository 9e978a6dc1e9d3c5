#pragma once

#include "client/model/account/LoginNews.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
struct Touch;
}  // namespace engine

namespace client {

class LoginNoticePage;

// The notice board's pages side by side, and the row of dots that says which one shows.
class LoginNoticePager : public engine::Node {
public:
  LoginNoticePager(const std::vector<NewsPage>& pages, int touchPriority);

  // Pages count from 0.
  void slideTo(int page);

private:
  void addIndicator();
  void arrive();
  void markCurrentPage();
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  int lastPage() const { return static_cast<int>(_pages.size()) - 1; }

  engine::Node* _container;
  std::vector<LoginNoticePage*> _pages;
  std::vector<engine::Sprite*> _dots;
  int _currentPage = 0;
  bool _canFlip = false;
  bool _isDragging = false;
};

}  // namespace client
