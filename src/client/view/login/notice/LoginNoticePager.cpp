/*
 * Places the pages one screen width apart in a container and slides that container to change
 * pages. Touches are refused until the first slide has arrived, so the owner has to call `slideTo`
 * once to bring the pager to life. After that, the end of a touch either flips the page or is
 * handed to the current page as a tap.
 */
#include "client/view/login/notice/LoginNoticePager.h"

#include "client/view/login/notice/LoginNoticePage.h"
#include "engine/action/Actions.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kWindow{455, 710};
constexpr double kSlideSeconds = 0.25;
constexpr float kDotSpacing = 35;
constexpr float kDotDrop = 265;
constexpr float kDragThreshold = 10;
constexpr float kFlipDistance = 25;
constexpr float kScrollDistance = 15;
constexpr char kCurrentDot[] = "#login_notice_page_item_nor.png";
constexpr char kOtherDot[] = "#login_notice_page_item_sel.png";

}  // namespace

LoginNoticePager::LoginNoticePager(const std::vector<NewsPage>& pages, int touchPriority) {
  const Vec2 corner = screenCenter() - kWindow.center();
  ClipMask* window = add<ClipMask>(kWindow);
  window->setPosition(corner);
  Node* screen = window->add();
  // Undoes the window's offset, so that pages laid out for the whole screen keep their places
  // while the window clips them.
  screen->setPosition(Vec2() - corner);
  _container = screen->add();
  for (const NewsPage& news : pages) {
    auto* page = _container->add<LoginNoticePage>(news, touchPriority);
    page->setPositionX(screenSize().width * _pages.size());
    _pages.push_back(page);
  }
  addIndicator();
  listenToTouches(*this, {.priority = touchPriority,
                          .began = [this](const Touch&) { return _canFlip; },
                          .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

void LoginNoticePager::addIndicator() {
  for (int page = 0; page <= lastPage(); ++page) {
    _dots.push_back(add<Sprite>());
    // Centres the row: three pages give offsets of -35, 0 and 35, and two give -17.5 and 17.5.
    _dots.back()->setPosition(screenCenter() + Vec2{kDotSpacing * (page - lastPage() / 2.f), -kDotDrop});
  }
  markCurrentPage();
}

void LoginNoticePager::slideTo(int page) {
  // A flip past either end is clamped to the same page, and the slide then brings the container
  // back.
  _currentPage = std::clamp(page, 0, lastPage());
  // Ends a slide still under way, so that two do not move the container at once.
  _container->stopAllActions();
  _container->run(
      sequence(moveTo(kSlideSeconds, {-screenSize().width * _currentPage, 0}), call([this] { arrive(); })));
}

void LoginNoticePager::arrive() {
  _isDragging = false;
  _canFlip = true;
  markCurrentPage();
}

void LoginNoticePager::markCurrentPage() {
  for (int page = 0; page <= lastPage(); ++page)
    _dots[page]->setFrame(page == _currentPage ? kCurrentDot : kOtherDot);
}

void LoginNoticePager::onTouchMoved(const Touch& touch) {
  const float move = touch.delta().x;
  // A sideways step of more than 10 starts a drag if the finger has strayed less than 10
  // vertically. The drag then lasts until `arrive`.
  _isDragging |=
      std::abs(move) > kDragThreshold && std::abs(touch.location.y - touch.start.y) < kDragThreshold;
  if (!_isDragging) return;
  const bool isAtAnEnd = _currentPage == 0 || _currentPage == lastPage();
  // The first and last pages follow the finger at half speed, in both directions.
  _container->setPositionX(_container->position().x + (isAtAnEnd ? move / 2 : move));
}

void LoginNoticePager::onTouchEnded(const Touch& touch) {
  const Vec2 way = touch.location - touch.start;
  // Moving right by more than 25 goes back a page, and moving left goes on to the next.
  if (_isDragging && std::abs(way.x) > kFlipDistance) return slideTo(_currentPage + (way.x > 0 ? -1 : 1));
  if (std::abs(way.y) <= kScrollDistance) _pages[_currentPage]->tapAt(touch.location);
}

}  // namespace client
