/*
 * Shows the rank reached with the current points beside the next one, and lets the player take the
 * rank's daily gift. The constructor reads the model once and fills every label, so the figures
 * stay as they were until the panel is built again. The gift's two sums are kept from that moment
 * and shown when the server grants the claim. The reply arrives through the model's signal, not as
 * a result of the request.
 */
#include "client/view/achievement/OfficeAchievementView.h"

#include <fmt/format.h>

#include "client/framework/Localization.h"
#include "client/view/component/toast/Toast.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "protocol/achievement.pb.h"

namespace client {
using namespace engine;
namespace {

constexpr int kCoin = 4;
constexpr int kMoney = 5;
constexpr int kCoinIcon = 3059002;
constexpr int kMoneyIcon = 3059003;
constexpr double kMoneyDelay = 1;
constexpr float kArrowStep = 8;
constexpr double kArrowSeconds = 0.2;

}  // namespace

OfficeAchievementView::OfficeAchievementView(Size size) : BaseView("OfficeAchievementView") {
  setSize(size);
  listen(Achievement::Instance().giftClaimed(), &OfficeAchievementView::AskForOfficialAwardResult);
  LayoutBinding binding(*this, "OfficialViewCCB");
  binding.outlet("officialRewardBtn", _claim)
      .on("rewardBtnCallback", this, &OfficeAchievementView::onRewardBtnCallBack);
  auto& layout = *addChild(Layouts::Instance().load("OfficeAchievementView.ccbi", binding));
  // The panel hangs from the top of the area that it is given.
  layout.setPosition({(size.width - layout.size().width) / 2, size.height - layout.size().height});
  for (const char* caption : {"cur_off_font", "cur_ach_point", "next_off", "next_ach_point"}) {
    layout.get<Label>(caption).setText(_tr(caption));
  }
  const Achievement& model = Achievement::Instance();
  const int points = model.getCurAchievementPoint();
  const auto rank = Achievement::getOfficialIdAndNameByPoint(points);
  const auto write = [&](const char* name, const auto& value) {
    layout.get<Label>(name).setText(fmt::format("{}", value));
  };
  write("curOfficeal", rank.officialName);
  write("nextOfficial", rank.nextOfficialName);
  write("curPoint", points);
  write("nextPoint", rank.nextPoint);
  // Kept for the toasts after a grant, which show these amounts instead of reading them from the
  // reply.
  _gift = getAllCoinMoney(rank.curBonus);
  const auto next = getAllCoinMoney(rank.nextBonus);
  write("curMoney", _gift.first);
  write("curGold", _gift.second);
  write("nextMoney", next.first);
  write("nextGold", next.second);
  // The arrow moves 8 to the right and back in 0.4 seconds; equal and opposite steps keep it from
  // drifting as the loop repeats.
  layout.get("off_arrow")
      .run(repeatForever(
          sequence(moveBy(kArrowSeconds, {kArrowStep, 0}), moveBy(kArrowSeconds, {-kArrowStep, 0}))));
  _claim->setEnabled(model.isDailyGiftDue());
}

// Sums the counts by type: the first total takes type 4, the second type 5, and other types are
// skipped. Counts of 100 and 50 for type 4 and 20 for type 5 give 150 and 20; an empty list gives
// two zeros.
std::pair<int64_t, int64_t> OfficeAchievementView::getAllCoinMoney(const std::vector<Reward>& rewards) {
  std::pair<int64_t, int64_t> totals;
  for (const Reward& reward : rewards) {
    if (reward.type == kCoin) totals.first += reward.count;
    if (reward.type == kMoney) totals.second += reward.count;
  }
  return totals;
}

void OfficeAchievementView::onRewardBtnCallBack() {
  Achievement::Instance().claimGift();
  // Disabled without waiting for the reply, so a second tap cannot send another request in the
  // meantime.
  _claim->setEnabled(false);
}

void OfficeAchievementView::AskForOfficialAwardResult(const Achievement::GiftReply& reply) {
  if (!Achievement::isGranted(reply)) return Achievement::handleErrorCode(reply.state());
  updateReceiveBtnState();
}

void OfficeAchievementView::updateReceiveBtnState() {
  const Vec2 centre = screenCenter();
  Toast::showIconNum({.text = fmt::format("+{}", _gift.first), .icon = kCoinIcon, .position = centre});
  const int64_t money = _gift.second;
  // Both toasts use the screen centre, so the second waits a second to avoid covering the first.
  // Its values are copied into the callback, because the locals are gone by then.
  scheduler().after(
      kMoneyDelay,
      {this, [money, centre] {
         Toast::showIconNum({.text = fmt::format("+{}", money), .icon = kMoneyIcon, .position = centre});
       }});
  _claim->setEnabled(false);
}

}  // namespace client
