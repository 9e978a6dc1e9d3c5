/*
 * Puts the same test card on both sides of a battle background and plays animations on the pair.
 * nextSkill steps through the skill table; playSkill and playAttack then run blue's part first and
 * red's reaction after the time that blue's part reports.
 */
#include "client/view/battle/result/BattleTestView.h"

#include "client/config/AllConfig.h"
#include "client/manager/ResManager.h"
#include "client/model/battle/Battle.h"
#include "client/view/battle/token/BattleCardView.h"
#include "config/battle.pb.h"
#include "config/skill.pb.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace client {
using namespace engine;
namespace {

constexpr int kTestCard = 14050101;
constexpr int kBlueCell = 13;
constexpr int kRedCell = 17;

BattleCardPtr testCard(BattleSide side, int cell) {
  const auto card = std::make_shared<BattleCard>();
  card->initAttrById(kTestCard);
  card->setType(static_cast<PbTroopType>(card->getSpecies()));
  card->setGroup(side);
  card->setPos(cell);
  return card;
}

}  // namespace

BattleTestView::BattleTestView()
    : BaseView("BattleTestView"), _battle(std::make_unique<Battle>(Battle::Kind::Backdrop)) {
  _res(_battle->getViewConfig().bg()).showIn(*this, screenCenter());
  _blue = BattleCardView::addTo(*this, this, testCard(BattleSide::Blue, kBlueCell));
  _red = BattleCardView::addTo(*this, this, testCard(BattleSide::Red, kRedCell));
  LayoutBinding binding(*this);
  binding.on("nextSkillHandler", this, &BattleTestView::nextSkill)
      .on("skillHandler", [this] { startTask(playSkill()); })
      .on("attackHandler", this, &BattleTestView::playAttack);
  addChild(Layouts::Instance().load("BattleTestView.ccbi", binding));
  // Has to follow the loading of the layout, because it writes into a label found there.
  nextSkill();
}

// Defined here, where Battle is a complete type, as the unique_ptr needs that to delete it.
BattleTestView::~BattleTestView() = default;

void BattleTestView::nextSkill() {
  // With rows 10, 20 and 30 in that order, the id goes from 0 to 10, 20, 30 and back to 10, since
  // nothing lies above 30. The table must have at least one row.
  const auto* next = AllConfig::cardskill().findIf([this](const auto& row) { return row.id() > _skillId; });
  _skillId = (next ? *next : *AllConfig::cardskill().begin()).id();
  find<Label>("labelSkill")->setText(std::to_string(_skillId));
}

Task<> BattleTestView::playSkill() {
  // The row is chosen once, so a tap on the next skill during the cast doesn't change what red
  // suffers.
  const cfg::CardSkillConfig& skill = AllConfig::cardskill().at(_skillId);
  co_await wait(_blue->playPreUseSkill(skill));
  const double cast = co_await _blue->playUseSkill(skill);
  co_await wait(cast);
  _red->playSufferSkill(skill);
}

void BattleTestView::playAttack() {
  scheduleOnce(_blue->playAttackSrc(false), [this] { _red->playAttackDst(*_blue->getData(), false); });
}

}  // namespace client
