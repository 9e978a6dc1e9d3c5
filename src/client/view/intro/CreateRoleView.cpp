/*
 * Lets a new player turn a carousel of three generals, read about the front one and choose him.
 * The carousel's index picks a row of kStarters, and that row supplies the name, tip, fire, skill
 * text and gift. A choice goes out through intro(), an invisible mask holds off further taps, and
 * the reply comes back to onGiftResult, which either leaves for Home or lets the player try again.
 */
#include "client/view/intro/CreateRoleView.h"

#include "client/config/AllConfig.h"
#include "client/framework/Localization.h"
#include "client/helper/UIHelper.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/intro/Intro.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/player/Player.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipsInfo.h"
#include "client/view/intro/RoleCarousel.h"
#include "config/card.pb.h"
#include "config/item.pb.h"
#include "config/skill.pb.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/layout/Layouts.h"
#include "engine/widget/Button.h"
#include "protocol/login.pb.h"

namespace client {
using namespace engine;
namespace {

struct Starter {
  const char* general;  // Names the three pictures that are his own.
  InitData gift;
  const char* fire;
  int skillId;

  // The three builders differ in their prefix: a leading # marks the name and the tip, while the
  // picture is a path. "machao" gives img/Createrole/Cr_pic_machao.png and #Cr_name_machao.png.
  std::string picture() const { return std::string("img/Createrole/Cr_pic_") + general + ".png"; }
  std::string nameFrame() const { return std::string("#Cr_name_") + general + ".png"; }
  std::string tipFrame() const { return std::string("#Cr_tip_") + general + ".png"; }
};

// The order is shared with the carousel, which gets its pictures from rows 0, 1 and 2, so
// frontIndex() can index this table directly.
constexpr Starter kStarters[] = {{"machao", InitData::FirstStarterDrop, "node_anim_bluefire", 3},
                                 {"zhangliao", InitData::SecondStarterDrop, "node_anim_greenfire", 5},
                                 {"taishici", InitData::ThirdStarterDrop, "node_anim_redfire", 4}};

// Lower than the carousel's -200, so the hint gets the first touch before the carousel does.
constexpr int kHintPriority = -202;
constexpr int kMaskPriority = -1000;
constexpr double kMaskSeconds = 6;
constexpr double kCloseDelay = 1;
// The last level that is checked: a player at level 10 is still tested for a duplicate, one at
// level 11 is not.
constexpr int kLastCheckedLevel = 10;
constexpr int kCardDropKind = 8;
constexpr Size kSkillTipSize{200, 0};
constexpr Vec2 kSkillTipOffset{35, 60};

void toast(const std::string& text) { prompts().toast(text, Prompts::Place::Low); }

// Tells whether the general in a drop already stands in the battle formation. Cards are compared
// by unit root, so a card with another id but the same root counts as the same general.
bool isAlreadyInFormation(int dropId) {
  for (const auto& entry : AllConfig::drop().at(dropId).drop_data()) {
    // Entries that are too short or of another kind are passed over; the first card entry decides
    // the result and later ones are not read.
    if (entry.array_size() < 2 || entry.array(0) != kCardDropKind) continue;
    const int root = AllConfig::unit().at(entry.array(1)).unit_root();
    return std::ranges::any_of(package().getBattleCards(),
                               [root](const CardPtr& card) { return card->getUnitRoot() == root; });
  }
  return false;
}

}  // namespace

CreateRoleView::CreateRoleView() : BaseView("CreateRoleView") {
  LayoutBinding binding(*this, "CreateRoleViewCCB");
  binding.on("selectCallback", this, &CreateRoleView::selectCallback)
      .on("skillDescCallback", this, &CreateRoleView::skillDescCallback);
  _layout = addChild(Layouts::Instance().load("CreateRoleView.ccbi", binding));
  _carousel = _layout->get("node_card")
                  .add<RoleCarousel>(
                      std::array{kStarters[0].picture(), kStarters[1].picture(), kStarters[2].picture()});
  _carousel->settled.connect(this, &CreateRoleView::showFrontGeneral);
  // Building the carousel emits no settled signal, so the first general's name and fire have to be
  // shown by hand.
  showFrontGeneral();
  showSwipeHint();
  listen(intro().starterChosen(), &CreateRoleView::onGiftResult);
}

void CreateRoleView::onEnter() { runningScene().setBottomVisible(false); }

// A logout leaves the player on the login screen, which has no bars.
void CreateRoleView::onExit() {
  if (!navigator().isOn(ControllerType::REGIST_CONTROLLER)) runningScene().setBottomVisible(true);
}

void CreateRoleView::showSwipeHint() {
  Node* hint = addChild(Layouts::Instance().load("CreateRoleHint.ccbi"));
  // The touch that removes the hint is swallowed, so it does not also begin a swipe on the
  // carousel beneath.
  listenToTouches(*hint, {.priority = kHintPriority, .swallows = true, .began = [hint](const Touch&) {
                            hint->removeFromParent();
                            return true;
                          }});
}

void CreateRoleView::showFrontGeneral() {
  const Starter& front = kStarters[_carousel->frontIndex()];
  _layout->get<Sprite>("sprite_cardName").setFrame(front.nameFrame());
  _layout->get<Sprite>("sprite_tips").setFrame(front.tipFrame());
  // Comparing addresses works because front is a reference into the same table, so exactly one
  // fire stays lit.
  for (const Starter& starter : kStarters) _layout->get(starter.fire).setVisible(&starter == &front);
}

void CreateRoleView::skillDescCallback() {
  const auto& skill = AllConfig::cardskill().at(kStarters[_carousel->frontIndex()].skillId);
  TipsInfo::showStringTip(skill.skill_description(), _layout->get("bn_tips"),
                          {.size = kSkillTipSize, .offset = kSkillTipOffset, .swallows = true});
}

// Sends the front general's drop unless a low-level player already fields him. The answer arrives
// later in onGiftResult.
void CreateRoleView::selectCallback() {
  const int drop = static_cast<int>(initData(kStarters[_carousel->frontIndex()].gift));
  if (player().getLevel() <= kLastCheckedLevel && isAlreadyInFormation(drop))
    return toast(_tr("has_same_battle_card"));
  intro().chooseStarter(drop);

  // A mask left from an earlier choice goes first, so the handle refers to the newest one.
  _maskLayer.remove();
  Mask* mask = add<Mask>(MaskOptions{.opacity = 0, .priority = kMaskPriority});
  // If no reply comes within six seconds the mask removes itself, and the player can choose again.
  mask->scheduleOnce(kMaskSeconds, [mask] { mask->removeFromParent(); });
  _maskLayer = mask;
}

void CreateRoleView::onGiftResult(const proto::NewPlayerCardGiftResultS2C& reply) {
  using Reply = proto::NewPlayerCardGiftResultS2C;
  _maskLayer.remove();
  if (reply.state() == Reply::GIFT_CODE_ERROR) return toast(_tr("system error"));
  // Other failures end here without a message. The button is still enabled, so a new choice is
  // possible.
  if (reply.state() != Reply::NO_ERROR_CODE && reply.state() != Reply::HAS_GET_GIFT) return;

  // From here the choice is final, so the button stays off even during the delay before closing.
  _layout->get<Button>("bn_select").setEnabled(false);
  if (reply.state() != Reply::HAS_GET_GIFT) return close();
  toast(_tr("has award"));
  // The delay keeps the view up for a second after the message; a fresh gift closes it at once.
  scheduleOnce(kCloseDelay, [this] { close(); });
}

void CreateRoleView::close() {
  removeFromParent();
  navigator().go(route::Home{});
}

}  // namespace client
