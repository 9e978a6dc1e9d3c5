#include "client/view/liveness/LivenessWeekView.h"

#include <fmt/format.h>

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Prompts.h"
#include "client/model/player/Player.h"
#include "client/view/component/controls/RewardStrip.h"
#include "client/view/home/popup/Festoon.h"
#include "client/view/liveness/LivenessGains.h"
#include "client/view/liveness/LivenessView.h"
#include "config/liveness.pb.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/Widget.h"
#include "protocol/liveness.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr float kIconWidth = 78;
constexpr float kIconSize = 96;

Action breathe() { return repeatForever(sequence(fadeTo(0.8, 100), fadeTo(1, 255))); }

}  // namespace

LivenessWeekView::LivenessWeekView(LivenessView* delegate) : BaseView("LivenessWeekView") {
  setDelegate(delegate);
  listen(Liveness::Instance().weekClaimed(), &LivenessWeekView::onWeekClaimed);
  _bands = Liveness::getWeekBonusInfo();

  LayoutBinding binding(*this);
  Node* background = nullptr;
  Node* arrow = nullptr;
  Label* lastWeekCaption = nullptr;
  Label* thisWeekCaption = nullptr;
  Label* lastWeek = nullptr;
  Label* thisWeek = nullptr;
  std::array<Label*, kBandsShown> ranges{};
  binding.outlet("sprite_bg", background)
      .outlet("sprite_arrow", arrow)
      .outlet("label_preWeekLiveness", lastWeekCaption)
      .outlet("label_curWeekLiveness", thisWeekCaption)
      .outlet("label_preliveness", lastWeek)
      .outlet("label_curliveness", thisWeek)
      .outlet("bn_fetch", _fetch)
      .outlets("label_value{i}", ranges)
      .outlets("node_bonus{i}", _holders)
      .on("closeCallback", this, &LivenessWeekView::close)
      .on("fetchCallback", this, &LivenessWeekView::fetchCallback);
  auto& layout = *addChild(Layouts::Instance().load("LivenessWeekView.ccbi", binding));
  setSize(layout.size());
  setTouchPriorityWithin(layout, kButtonPriority);

  lastWeekCaption->setText(_tr("last week liveness"));
  thisWeekCaption->setText(_tr("cur week liveness"));
  addFestoon(*background);
  arrow->run(breathe());
  if (player().getWeekLivenessAwarded() > 0) _fetch->setEnabled(false);
  lastWeek->setText(fmt::format("{}", player().getPreWeekLivenessVal()));
  thisWeek->setText(fmt::format("{}", player().getCurWeekLivenessVal()));
  for (int band = 0; band < kBandsShown && band < std::ssize(_bands); ++band) {
    ranges[band]->setText(fmt::format("{} - {}", _bands[band].minVal, _bands[band].maxVal));
  }
  showBonusList();
}

void LivenessWeekView::showBonusList() {
  for (int band = 0; band < kBandsShown; ++band) {
    Node& holder = *_holders[band];
    holder.removeAllChildren();
    const float cell = holder.size().width / RewardStrip::kCellsInView;
    const auto rewards = band < std::ssize(_bands) ? _bands[band].bonus : GainedItems{};
    // The empty frames show through where a band has fewer rewards than the strip has cells.
    for (int slot = std::ssize(rewards); slot < RewardStrip::kCellsInView; ++slot) {
      holder.add<Sprite>("#home_huoyuedukuang.png")
          ->setPosition({cell * (slot + 0.5f), holder.size().height / 2});
    }
    auto* strip =
        holder.add<RewardStrip>(holder.size(), rewards, kListPriority,
                                RewardStrip::Cells{.width = cell, .iconScale = kIconWidth / kIconSize});
    strip->setName(fmt::format("band_{}", band + 1));
  }
}

bool LivenessWeekView::canFetchBonus(bool showToast) const {
  if (player().getWeekLivenessAwarded() > 0) return false;
  const auto& bands = AllConfig::weekliveness();
  const int least = bands.empty() ? 0 : bands.at(1).min_liveness();
  if (player().getPreWeekLivenessVal() < least) {
    if (showToast) prompts().toast(_tr("not enought pre-week liveness"), Prompts::Place::Low);
    return false;
  }
  return true;
}

void LivenessWeekView::fetchCallback() {
  if (canFetchBonus(true)) Liveness::Instance().claimWeek();
}

Rect LivenessWeekView::getTblViewRect(const Node& space) const {
  Rect area;
  for (const Node* holder : _holders) {
    const Rect box = holder->worldBounds();
    const Vec2 low = space.toLocal(box.origin());
    const Vec2 high = space.toLocal(box.origin() + Vec2(box.width, box.height));
    const Rect local(low, Size{high.x - low.x, high.y - low.y});
    area = area.isEmpty() ? local : area.united(local);
  }
  return area;
}

void LivenessWeekView::onWeekClaimed(const Liveness::WeekReply& reply) {
  if (reply.state() == proto::LivenessClaim::Ok) {
    _fetch->setEnabled(false);
    floatLivenessGains(Liveness::Instance().gained());
    return;
  }
  if (const std::string text = Liveness::refusalOf(reply.state()); !text.empty())
    prompts().toast(text, Prompts::Place::Low);
}

void LivenessWeekView::close() {
  if (LivenessView* popup = getDelegate()) popup->closeLivenessViews();
}

}  // namespace client
