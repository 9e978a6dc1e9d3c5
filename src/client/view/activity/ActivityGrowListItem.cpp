/*
 * Draws one row of the growth fund and passes a tap on its button to the list. setPlan() fills in
 * the texts and the icon, then settles the button through setIsFetched(); the row decides nothing
 * about the claim itself.
 */
#include "client/view/activity/ActivityGrowListItem.h"

#include "client/config/SoundFiles.h"
#include "client/framework/Localization.h"
#include "client/manager/ResManager.h"
#include "client/manager/SoundManager.h"
#include "client/model/player/Player.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

namespace client {
using namespace engine;
namespace {

constexpr char kClaimedFace[] = "#bn_act_yilingqu.png";
constexpr char kWaitingFace[] = "#bn_act_lingqu2.png";

}  // namespace

ActivityGrowListItem::ActivityGrowListItem() : BaseView("growPlanRow") {
  LayoutBinding binding(*this, "ActivityGrowListItemCCB");
  binding.outlet("node_money", _icon)
      .outlet("label_name", _name)
      .outlet("label_desc", _desc)
      .outlet("bn_fetch", _fetch)
      .on("fetchCallback", [this] {
        _playSnd(SFX_CLICK);
        // The index is read at the tap, so setIndex() may come after construction; without a
        // delegate the tap only clicks.
        if (GrowListDelegate* list = getDelegate()) list->fetchGrowthBonus(_index);
      });
  addChild(Layouts::Instance().load("ActivityGrowListItem.ccbi", binding.requireEveryOutlet()));
  setSize(kSize);
}

void ActivityGrowListItem::setPlan(const welfare::GrowthPlan& plan) {
  _name->setText(_tr("grow_bonus%{lv}", {{"lv", plan.level}}));
  _desc->setText(_tr("grow_desc%{lv}%{count}", {{"lv", plan.level}, {"count", plan.money}}));
  _icon->removeAllChildren();
  if (const SpriteFrame frame = _resFrame(plan.iconId))
    _icon->add<Sprite>(frame)->setPosition(_icon->size().center());
  // Before the fund is bought every row may be tapped, to hear why it cannot be claimed.
  if (player().getGrowPlanBuyFlag() <= 0) return setIsFetched(false, true);
  setIsFetched(plan.hasFetched, !plan.hasFetched);
}

// Both pictures are for the disabled face, so an enabled button shows neither. The caption is
// cleared for a claimed plan and not put back, so a row that has shown one must not be reused for
// an unclaimed plan; the list makes a new row at each fill.
void ActivityGrowListItem::setIsFetched(bool hasFetched, bool isEnabled) {
  _fetch->setPicture(Button::Face::Disabled, SpriteFrame(hasFetched ? kClaimedFace : kWaitingFace));
  if (hasFetched) _fetch->setText("");
  _fetch->setEnabled(isEnabled);
}

bool ActivityGrowListItem::canClaim() const { return _fetch->isEnabled(); }

}  // namespace client
