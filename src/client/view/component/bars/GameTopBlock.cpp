/*
 * Fills the top bar from the player, the package and the talent bank, and fits it to the current
 * screen. updateTopBar is the main path: it renews the values, then asks arrangementFor which
 * groups and which progress bar to show. It runs on each PLAYER_UPDATE while the view is entered,
 * whereas a change of the talent bank renews only the talent bar.
 */
#include "client/view/component/bars/GameTopBlock.h"

#include "client/common/EventType.h"
#include "client/common/NumberHelp.h"
#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/model/talent/Talent.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "config/draw.pb.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/Layouts.h"
#include "engine/text/ScrollNumberl.h"

namespace client {
using namespace engine;
namespace {

enum class Bar { None, Spirit, Talent };

// What the bar shows on one kind of screen: these groups of the layout, moved sideways by `shift`.
struct Arrangement {
  float shift;
  // These must equal the node names in the layout, since updateTopBar matches them as text; a name
  // that matches nothing shows nothing.
  std::vector<std::string_view> groups;
  Bar bar;
};

// Screens not listed fall to the default, which has no shift, three groups and the spirit bar.
// Bar::None hides both bars and their icons.
Arrangement arrangementFor(ControllerType screen) {
  using enum ControllerType;
  switch (screen) {
    case LEVELUP_CONTROLLER:
    case MAIL_CONTROLLER:
    case CARD_ILLUSTRATED_CONTROLLER:
    case QUEST_CONTROLLER:
    case ACTIVITY_CONTROLLER:
    case FRIEND_CONTROLLER:
    case CARDBAG_CONTROLLER:
    case SYSTEM_CONTROLLER:
    case SCENARIO_CONTROLLER: return {-100, {"nodeTongQian", "nodeYuanBao"}, Bar::Spirit};
    case SHOP_CONTROLLER:
    case LOTTERY_CONTROLLER:
      return {-55, {"nodeTongQian", "nodeYuanBao", "nodeMinXin", "nodeJinNang"}, Bar::None};
    case MINING_CONTROLLER:
      return {-55, {"nodeTongQian", "nodeYuanBao", "nodeLingPai", "nodeMinXin"}, Bar::None};
    case EXPEDITION_CONTROLLER: return {0, {"nodeTongQian", "nodeYuanBao", "nodeLingPai"}, Bar::Talent};
    case CARD_SOUL_CONTROLLER: return {0, {"nodeTongQian", "nodeYuanBao", "nodeSoul"}, Bar::Spirit};
    default: return {0, {"nodeTongQian", "nodeYuanBao", "nodeLingPai"}, Bar::Spirit};
  }
}

// A cap of zero, as before any data has come, gives 0 instead of a division by zero. Otherwise 30
// of 120 gives 25; the 100.0 keeps the division from being cut to whole numbers.
double percentOf(int64_t amount, int64_t cap) { return cap > 0 ? 100.0 * amount / cap : 0; }

}  // namespace

GameTopBlock::GameTopBlock() : BaseView("GameTopBlock") {
  // Must come first, because addBar puts its bars into _barHolder, which is null until the layout
  // is loaded.
  loadLayout();
  _progressBarSpirit = addBar("progressBarSpirit");
  _progressBarTalent = addBar("progressBarTalent");
  _progressBarTalent->setType(ProgressBarView::Type::talent);
  // Stays at zero until the player's talents are initialised or the bank reports a change.
  _progressBarTalent->setPercent(0);
}

void GameTopBlock::loadLayout() {
  // Go by the members here, not the outlet names: "loyaltyLable" is the label for tokens, and
  // loyalty itself goes to "labelMinxin".
  engine::LayoutBinding binding(*this);
  binding.outlet("containerSize", _containerSize)
      .outlet("containerPlayerInfo", _playerInfo)
      .outlet("nodeAllCon", _holdings)
      .outlet("progressBarCon", _barHolder)
      .outlet("spriteTiLi", _spiritIcon)
      .outlet("spriteTalentIcon", _talentIcon)
      .outlet("lableNickName", _nickName)
      .outlet("levelLable", _level)
      .outlet("coinLable", _scrollCoin)
      .outlet("moneyLable", _money)
      .outlet("loyaltyLable", _tokens)
      .outlet("labelMinxin", _loyalty)
      .outlet("labelJinNang", _guideItem)
      .outlet("labelSoul", _cardSoul)
      .on("goToPayHandler", this, &GameTopBlock::goToPayHandler);
  addChild(engine::Layouts::Instance().load("GameTopBlock.ccbi", binding.requireEveryOutlet()));
}

ProgressBarView* GameTopBlock::addBar(std::string name) {
  auto* bar = _barHolder->add<ProgressBarView>("#progress_bg.png", "#progress_green.png");
  bar->setName(std::move(name));
  bar->setAnchorPoint(anchor::kBottomLeft);
  bar->setLabelEnabled(true);
  return bar;
}

void GameTopBlock::onEnter() {
  notifications().observe(EventType::PLAYER_UPDATE, this, &GameTopBlock::updateTopBar);
  Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, &GameTopBlock::updateTalentBar, this);
}

// Undoes onEnter step by step, passing a null handler for the same event and owner, so keep the
// two in pairs.
void GameTopBlock::onExit() {
  notifications().unobserve(EventType::PLAYER_UPDATE, this);
  Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, nullptr, this);
}

void GameTopBlock::updateTopBar() {
  updateInfo();
  updateGuideItem();

  const auto [shift, groups, bar] = arrangementFor(navigator().getCurrentControllerType());
  _holdings->setPosition(shift, 0);
  for (const NodePtr& group : _holdings->children()) {
    // Any direct child not named in the arrangement is hidden, so a group added to the layout
    // stays unseen until arrangementFor lists it.
    group->setVisible(std::ranges::count(groups, group->name()) > 0);
  }
  // Both bars share one holder, and at most one is shown, with its icon.
  _spiritIcon->setVisible(bar == Bar::Spirit);
  _progressBarSpirit->setVisible(bar == Bar::Spirit);
  _talentIcon->setVisible(bar == Bar::Talent);
  _progressBarTalent->setVisible(bar == Bar::Talent);
}

void GameTopBlock::updateInfo() {
  const Player* me = gameData().getCurrentPlayer();
  // Without a current player the labels keep their last texts.
  if (!me) return;
  _nickName->setText(me->getName());
  _level->setText(NumberHelp::shownFigure(me->getLevel(), 1, me->getMaxLevel()));
  _tokens->setText(fmt::format("{}/{}", me->getToken(), me->getMaxToken()));
  _money->setText(NumberHelp::shownFigure(me->getMoney()));
  _scrollCoin->setNumber(NumberHelp::greateThanZero(me->getCoin()), _tr("wan"));
  _loyalty->setText(NumberHelp::shownFigure(me->getLoyalty()));
  _cardSoul->setText(NumberHelp::shownFigure(me->getCardSoul()));
  _progressBarSpirit->setPercent(percentOf(me->getSpirit(), me->getMaxSpirit()));
  if (me->isTalentInited()) updateTalentBar();
}

// Called from updateInfo once talents are initialised, and directly when the bank changes.
void GameTopBlock::updateTalentBar() {
  _progressBarTalent->setPercent(percentOf(player().getTalentBankPoints(), player().getTalentBankMaxPoint()));
}

void GameTopBlock::updateGuideItem() {
  const Package* inventory = gameData().getCurrentPackage();
  const auto bonuses = AllConfig::guidebonus();
  // The item counted is that of the first guide bonus row, so an empty table must be ruled out
  // before begin() is read.
  if (!inventory || bonuses.empty()) return;
  _guideItem->setText(std::to_string(inventory->getPropsNumByConfigId(bonuses.begin()->item_id())));
}

void GameTopBlock::goToPayHandler() {
  // Does nothing when the shop is already open, even if it shows something other than payment.
  if (!navigator().isOn(ControllerType::SHOP_CONTROLLER)) navigator().go(route::Shop{ShopCurViewType::PAY});
}

}  // namespace client
