/*
 * Scrolls the queued notices through a clipped window, one label at a time, on a timer. A tick
 * either moves the current label or, when there is none, starts the next notice. The front of the
 * shared queue is the notice on screen and is popped once its label has left, so new ones must
 * join at the back. Covers are counted apart from this and hide just the strip and the window, not
 * the view itself.
 */
#include "client/view/notice/NoticeView.h"

#include "client/model/Navigator.h"
#include "client/model/notice/Notice.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/Sprite.h"
#include "engine/text/RichLabel.h"

namespace client {
using namespace engine;
namespace {

constexpr Size kWindowSize{500, 100};
constexpr float kFontSize = 22;
constexpr float kTextTop = 35;
constexpr double kTickSeconds = 1.0 / 30;
// Units per tick: 4 at 30 ticks a second moves the text 120 units a second.
constexpr float kStep = 4;

}  // namespace

NoticeView::NoticeView() : BaseView("NoticeView") {
  _strip = add<Sprite>("#common_top_bottom_glod_block.png");
  _strip->setAnchor(anchor::kBottom);
  _strip->setPositionX(size().width / 2);
  _window = add<ClipMask>(kWindowSize);
  _window->setPositionX((size().width - kWindowSize.width) / 2);
  setVisible(false);
  schedule(kTickSeconds, [this] { tick(); });
}

float NoticeView::stripHeight() const { return _strip->size().height * _strip->scaleY(); }

std::shared_ptr<void> NoticeView::cover() {
  ++_covers;
  showStripUnlessCovered();
  // The pointer is null but carries a deleter, so it tests false and still uncovers when its last
  // copy goes. The weak reference lets it outlive the view.
  return {nullptr, [view = base::Weak<NoticeView>(this)](void*) {
            if (!view) return;
            --view->_covers;
            view->showStripUnlessCovered();
          }};
}

void NoticeView::showStripUnlessCovered() {
  _strip->setVisible(!isCovered());
  _window->setVisible(!isCovered());
}

std::shared_ptr<void> coverTickerOver(const Node& page) {
  auto* scene = SceneWithTopBottom::find();
  return scene && scene->liesOnScreen(page) ? scene->getNoticeView().cover() : nullptr;
}

void NoticeView::tick() {
  if (!_label) return startNext();
  _label->setPositionX(_label->position().x - kStep);
  // A label 300 wide stays until its x has dropped below -300.
  if (_label->position().x >= -_label->size().width) return;
  std::exchange(_label, nullptr)->removeFromParent();
  Notice::Instance().getNotices().pop_front();
}

void NoticeView::startNext() {
  auto& queue = Notice::Instance().getNotices();
  if (queue.empty()) {
    if (!_enabledLocalNotice) return setVisible(false);
    queue.push_back(Notice::getRandomLocalNotice());
  }
  // While either controller is on, the text scrolls all the same; showing the view waits for a
  // notice begun after both are gone.
  if (!navigator().isOn(ControllerType::BATTLE_CONTROLLER) &&
      !navigator().isOn(ControllerType::REGIST_CONTROLLER)) {
    setVisible(true);
  }
  // Without a box, a text of any length stays on one line.
  _label = _window->add<RichLabel>(queue.front(), kFontSize);
  _label->setName("noticeText");
  _label->setColor(colors::kBlack);
  _label->setPosition(size().width, kTextTop);
}

}  // namespace client
