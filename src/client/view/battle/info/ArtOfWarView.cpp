/*
 * Shows the battle rules as pages side by side on one wide node, which slides so that the current
 * page fills the screen. Touches pull that node along, and their end decides between turning a
 * page, springing back and closing the view. Swipes and dots both go through one turning method,
 * which refuses new touches and dot taps until its slide is over.
 */
#include "client/view/battle/info/ArtOfWarView.h"

#include <algorithm>
#include <cmath>

#include "client/config/AllConfig.h"
#include "client/view/battle/info/ArtOfWarListItem.h"
#include "config/battle.pb.h"
#include "engine/action/Actions.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTouchPriority = -128;
constexpr Size kRowSize{640, 119};
constexpr float kSwipeStep = 15;
constexpr float kSlack = 10;
constexpr double kSlideSeconds = 0.15;

// Page 2 on a screen 640 wide rests at -1280.
float restOf(int page) { return -screenSize().width * static_cast<float>(page); }

}  // namespace

ArtOfWarView::ArtOfWarView() : BaseView("ArtOfWarView") {
  std::array<ScrollView*, 2> lists{};
  LayoutBinding binding(*this);
  binding.outlet("pages", _pages).outlets("dot{i}", _dots).outlets("list{i}", lists);
  addChild(Layouts::Instance().load("ArtOfWarView.ccbi", binding));

  // The index of a list is also the config type that fills it: 0 and 1.
  for (int type = 0; type < std::ssize(lists); ++type) fillList(*lists[type], type);
  for (int page = 0; page < kPages; ++page) {
    _dots[page]->tapped.connect(this, [this, page] {
      if (page != _page && !_isSliding) turnTo(page);
    });
  }
  selectDot();

  swallowTouches(*this, kTouchPriority);
  listenToTouches(*this, {.priority = kTouchPriority,
                          .swallows = true,
                          .began = [this](const Touch&) { return !_isSliding; },
                          .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                          .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                          .cancelled = [this](const Touch&) { turnTo(_page); }});
}

void ArtOfWarView::fillList(ScrollView& list, int type) {
  float top = 0;
  for (const cfg::BattleHelpConfig& row : AllConfig::battlehelp()) {
    if (row.type() != type) continue;
    list.container().add<ArtOfWarListItem>(row)->setPositionY(top);
    top += kRowSize.height;
  }
  // After the loop `top` is the height of all rows taken, so 5 matching rows give 595, and none
  // gives 0.
  list.setContainerSize({kRowSize.width, top});
}

void ArtOfWarView::onTouchMoved(const Touch& touch) {
  // This looks at the step since the last event, not at the whole way. Once set, the flag stays
  // until a slide ends, so slower moves go on dragging.
  if (std::abs(touch.delta().x) > kSwipeStep) _isDragging = true;
  if (!_isDragging) return;
  const float pull = touch.location.x - touch.start.x;
  // The first and last pages follow at half the pull, in both directions: a finger moved by 100
  // shifts them by 50.
  const bool isAtAnEnd = _page == 0 || _page == kPages - 1;
  _pages->setPositionX(restOf(_page) + (isAtAnEnd ? pull / 2 : pull));
}

void ArtOfWarView::onTouchEnded(const Touch& touch) {
  const float moved = _pages->position().x - restOf(_page);
  // Pages moved to the right uncover the one before. From page 1, a shift of +40 leads to page 0;
  // on page 0 the clamp gives 0 again and the page springs back.
  if (std::abs(moved) > kSlack) return turnTo(std::clamp(_page + (moved > 0 ? -1 : 1), 0, kPages - 1));

  const Vec2 strayed = touch.location - touch.start;
  // Here the pages have hardly moved, so a finger that ended near its start counts as a tap.
  if (std::abs(strayed.x) < kSlack && std::abs(strayed.y) < kSlack) {
    removeFromParent();
    closed.emit();
  } else if (_isDragging) {
    // Turning to the same page undoes the small shift and clears the drag flag.
    turnTo(_page);
  }
}

void ArtOfWarView::turnTo(int page) {
  _page = page;
  _isSliding = true;
  // The flags are cleared and the dot is changed when the slide ends, so until then the old dot
  // stays selected.
  _pages->run(sequence(moveTo(kSlideSeconds, {restOf(page), 0}), call([this] {
                         _isSliding = _isDragging = false;
                         selectDot();
                       })));
}

void ArtOfWarView::selectDot() {
  for (int page = 0; page < kPages; ++page) _dots[page]->setSelected(page == _page);
}

}  // namespace client
