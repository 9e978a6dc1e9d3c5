/*
 * Turns a source of an item into a list row and into a jump to the place it names. makeSourceRow
 * looks the kind up in the picture table first and treats what is left as a stage, whose row is
 * filled by the stage's state. goToSource switches on the same kind and mostly hands over to
 * helpers that check a feature's gate before they navigate or open a store popup. canEnter decides
 * both how a stage row looks and whether goToSource follows it, so the two agree.
 */
#include "client/view/component/tips/ItemSources.h"

#include <fmt/format.h>

#include <map>

#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Prompts.h"
#include "client/model/Routes.h"
#include "client/model/arena/Arena.h"
#include "client/model/hub/GameData.h"
#include "client/model/hub/Navigation.h"
#include "client/model/scenario/Scenario.h"
#include "client/model/shop/Shop.h"
#include "client/view/component/tips/StorePopup.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Layouts.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kStorePopupPriority = -500;

// Every kind that is not here is a stage.
const std::map<SourceType, const char*> kPlacePictures{
    {SourceType::Lottery, "#lv_bn_dianjiang0.png"},
    {SourceType::Arena, "#lv_bn_wudoudahui0.png"},
    {SourceType::SoulShop, "#lv_bn_soul_shop0.png"},
    {SourceType::Expedition, "#lv_bn_zhengzhan0.png"},
    {SourceType::Gonghui, "#lv_bn_gonghui0.png"},
    {SourceType::JingJiChang, "#lv_bn_jingjichang0.png"},
    {SourceType::Bable, "#lv_bn_tongtianta0.png"},
    {SourceType::VipShop, "#lv_bn_vipshop0.png"},
    {SourceType::TimeAct, "#lv_bn_xianshihuodong0.png"},
    {SourceType::Battle, "#lv_bn_zhanyi0.png"},
    {SourceType::SoulRefine, "#lv_bn_tilianjianghun0.png"},
};

// A stage without a check point counts as closed. The EliteStage gate is asked only for elite
// stages, so a normal one needs nothing beyond a check point that is not closed.
bool canEnter(const ScenarioStage& stage) {
  const CheckPointPtr point = stage.getCheckPoint();
  if (!point || point->getState() == StageConfig::CheckPointStateClose) return false;
  return !stage.getIsElite() || gameData().checkSystemOpenCondition(Feature::EliteStage, false).isOpen;
}

NodePtr makeStageRow(const ScenarioStage& stage, bool namesChapter) {
  const bool isOpen = canEnter(stage);
  const int chapter = stage.getStageChapterId();
  const auto row = engine::Layouts::Instance().load("ItemSourceStage.ccbi");
  row->get<Sprite>("background").setFrame(isOpen ? "#lv_bn_bg0.png" : "#lv_bn_bg2.png");
  // The name joins kind and state: an open elite stage takes #stage_jingying0.png, a closed normal
  // one #stage_putong1.png.
  row->get<Sprite>("kind").setFrame(
      fmt::format("#stage_{}{}.png", stage.getIsElite() ? "jingying" : "putong", isOpen ? 0 : 1));
  row->get("locked").setVisible(!isOpen);
  row->get("usedUp").setVisible(isOpen && stage.getLeftTimesToday() == 0);
  // Chapter 3 with check point 5 reads 3-5; a row that names the chapter passes only the 3 to the
  // localized text.
  row->get<Label>("place").setText(namesChapter ? _tr("charpter_%{num}", {{"num", chapter}})
                                                : fmt::format("{}-{}", chapter, stage.getCheckPointIndex()));
  return row;
}

void goToStage(const ScenarioStage& stage) {
  navigator().go(route::Scenario{route::Scenario::Goal::Stage, stage.getStageId()});
}

template <class Route>
void goIfOpen(Feature feature, Route route) {
  if (gameData().checkSystemOpenCondition(feature, true)) navigator().go(route);
}

void goToArena() {
  const Gate gate = gameData().checkSystemOpenCondition(Feature::Arena, false);
  // The gate is asked with false and its reason is toasted here. Passing it is not enough for the
  // arena screen: in any state but ARENA_OPEN the way leads to entryActView.
  if (!gate) return prompts().toast(gate.reason);
  if (Arena::Instance().getSeverState() == ArenaState::ARENA_OPEN) {
    navigator().go(route::Arena{});
  } else {
    entryActView(ActMenu::ARENA);
  }
}

void openRankStore(Node& list) {
  if (!gameData().checkSystemOpenCondition(Feature::RankMatch, true)) return;
  list.removeFromParent();
  StorePopup* popup = StorePopup::find();
  if (!popup) return prompts().toast(_tr("feature_not_open"));
  popup->open(ShopCurViewType::JingJiChang, kStorePopupPriority, /*showsBarsOnExit=*/false);
}

// The card soul screen's store tab; a build without that screen opens the soul store over this one.
void openSoulStore(Node& list) {
  if (!gameData().checkSystemOpenCondition(Feature::CardSoul, true)) return;
  if (navigator().hasScreen(route::CardSoul::kind)) {
    navigator().go(route::CardSoul{CardSoulMenu::SHOP});
    return;
  }
  StorePopup* popup = StorePopup::find();
  if (!popup) return prompts().toast(_tr("feature_not_open"));
  // The list goes only once a popup is found, so a failed lookup leaves it standing.
  list.removeFromParent();
  popup->open(ShopCurViewType::Soul, kStorePopupPriority, /*showsBarsOnExit=*/true);
}

}  // namespace

NodePtr makeSourceRow(const Enhance::Source& source) {
  if (const auto place = kPlacePictures.find(source.kind); place != kPlacePictures.end()) {
    return make<Sprite>(place->second);
  }
  // The value is read as a stage id, for a Charpter source too: that kind changes the row's text,
  // not the lookup.
  const StagePtr stage = Scenario::Instance().getStageById(source.value);
  return stage ? makeStageRow(*stage, source.kind == SourceType::Charpter) : nullptr;
}

void goToSource(const Enhance::Source& source, Node& list) {
  using enum SourceType;
  switch (source.kind) {
    case CardFromStage:
    case ChipFromStage:
    case Charpter:
      // The stage is checked again at the time of the jump; an unknown or closed one is passed
      // over without a message.
      if (const auto stage = Scenario::Instance().getStageById(source.value); stage && canEnter(*stage)) {
        goToStage(*stage);
      }
      break;
    case Battle:
      // The source's value is not used: the way leads to the last normal stage, or nowhere when
      // there is none.
      if (const auto stage = Scenario::Instance().getLastNormalStage()) goToStage(*stage);
      break;
    case Lottery: navigator().go(route::Lottery{}); break;
    case Arena: goToArena(); break;
    case SoulShop: openSoulStore(list); break;
    case SoulRefine: goIfOpen(Feature::CardSoul, route::CardSoul{CardSoulMenu::REFINE_CARD}); break;
    case Expedition: goIfOpen(Feature::Expedition, route::Expedition{}); break;
    case Gonghui: goIfOpen(Feature::Guild, route::Guild{}); break;
    case Bable: goIfOpen(Feature::Tower, route::Tower{}); break;
    case JingJiChang: openRankStore(list); break;
    case VipShop:
      if (Shop::Instance().checkShopOpen(ShopCurViewType::VIP)) navigator().go(route::VipShop{});
      break;
    case TimeAct:
    case None: break;
  }
}

}  // namespace client
