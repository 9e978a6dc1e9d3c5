/*
 * Picks one of three answers for a stage whose tries are used up: a notice that none is sold, an
 * offer at the current price, or a way to the VIP privileges.
 */
#include "client/model/scenario/AnotherTry.h"

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/scenario/ScenarioStage.h"

namespace client {
namespace {

void openVipPrivileges() {
  // Overlays are closed before moving on to the VIP screen.
  prompts().closeOverlays();
  navigator().go(route::VipPrivileges{});
}

}  // namespace

void askToBuyTry(const ScenarioStage& stage, base::Owner& asker, std::function<void(int price)> onConfirm) {
  if (!stage.getPermitBuy()) return prompts().alert(_tr("challenge_times_used_out"));
  Prompts::Question question;
  if (stage.getIsCanBuyToday().canBuy) {
    const int price = stage.getBuyPriceNow();
    if (price <= 0) return;
    question.text = _tr("challenge_used_out_buy?_%{count}", {{"count", price}});
    // The price is captured with the callback, so onConfirm receives the amount that the question
    // named, even if the stage's price has changed since.
    question.onConfirm = {&asker, [onConfirm = std::move(onConfirm), price] { onConfirm(price); }};
  } else {
    question.text = _tr("add_buy_counts_after_vip_up");
    question.onConfirm = {&asker, [] { openVipPrivileges(); }};
    question.confirmNormalFrame = "goumai.png";
    question.confirmPressedFrame = "goumai1.png";
  }
  prompts().ask(std::move(question));
}

}  // namespace client
