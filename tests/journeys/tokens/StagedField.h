#pragma once

#include "client/config/AllConfig.h"
#include "client/config/GameInitConfig.h"
#include "client/model/battle/Battle.h"
#include "client/view/battle/board/BattleBackdrop.h"
#include "client/view/battle/effect/Pictures.h"
#include "client/view/battle/token/BattleCardView.h"
#include "client/view/battle/token/BattleWallView.h"
#include "config/battle.pb.h"
#include "config/card.pb.h"
#include "config/skill.pb.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "protocol/battle_event.pb.h"
#include "support/journey/Journey.h"

namespace client {

// A bare battlefield on which a test stands tokens and walls, and plays their operations one by one.
class StagedField : public engine::Layer, public TokenStage {
public:
  StagedField() { BattleBackdrop::showGround(*this, battle->getViewConfig().bg()); }

  Battle* getBattleData() const override { return battle.get(); }
  engine::Vec2 getPosByIndex(int cell) const override { return cellPoint(cell); }
  double shake(double, int times) override { return shakes.emplace_back(times); }
  void cameraReset() override {}

  // The n-th general of that troop at full health, on the side whose half the cell is in.
  static BattleCardPtr makeCard(int cell, PbTroopType troop, size_t n = 0) {
    std::vector<int> units;
    for (const cfg::UnitConfig& unit : AllConfig::unit()) {
      if (unit.unit_type() == static_cast<int>(troop) && unit.battle_head() > 0) units.push_back(unit.id());
    }
    auto card = std::make_shared<BattleCard>();
    card->initAttrById(units.at(n % units.size()));
    card->setType(troop);
    card->setPos(cell);
    card->setMaxHp(1000);
    card->setHp(1000);
    card->setAngry(0);
    card->setGroup(kDefenderCells.contains(cell) ? BattleSide::Red : BattleSide::Blue);
    card->setOriginalGroup(card->getGroup());
    return card;
  }

  BattleCardView& stand(BattleCardPtr card) {
    battle->appendCard(card);
    return *(tokens[card->getPos()] = BattleCardView::addTo(*this, this, card));
  }
  BattleCardView& stand(int cell, PbTroopType troop = PbTroopType::Infantry) {
    return stand(makeCard(cell, troop, cell * 3));
  }

  BattleWallView& raise(const BattleWallPtr& wall) {
    auto* view =
        addChild(engine::make<BattleWallView>(wall, battle->getViewConfig(), this), battle_z::kPieces);
    view->setPosition(engine::screenCenter() -
                      engine::Vec2(0, view->getActionSign() * BattleConfig::BattleFieldHeight / 2.f));
    return *view;
  }

  std::unique_ptr<Battle> battle = std::make_unique<Battle>(Battle::Kind::Backdrop);
  std::map<int, BattleCardView*> tokens;  // By the cell on which they were stood.
  std::vector<int> shakes;                // The moves of each shake of the screen.
};

class StagedJourney : public support::Journey {
protected:
  static constexpr double kFrame = 1.0 / 60;

  // No screen of this stage sends a request.
  StagedJourney() {
    game.refusesRequestsFromScreens = true;
    game.launch();
    engine::scheduler().setFrameInterval(kFrame);
    settings().CONFIG_DEFAULT_ANIM_DELAY_RATIO = 1 / CONFIG_BATTLE_SPEED_RATIO_LV1;
    clearField();
  }

  void clearField() {
    constexpr int kOverEverything = 1000000;
    if (field) field->removeFromParent();
    field =
        engine::Director::Instance().runningScene()->addChild(engine::make<StagedField>(), kOverEverything);
  }

  // Plays it to its end, and gives the time for which it held the replay.
  template <class T>
  double timeOf(engine::Task<T> task) {
    double seconds = 0;
    for (task.start(); !task.isDone() && seconds < 10; seconds += kFrame) game.advance(kFrame);
    return seconds;
  }

  static proto::CardSkillStatusEvent change(int status, int property = 0, int type = 0, bool adds = true) {
    proto::CardSkillStatusEvent event;
    event.set_status_id(status);
    event.set_property_id(property);
    event.set_property_type(type);
    event.set_action(adds ? event.Add : event.Remove);
    return event;
  }

  StagedField* field = nullptr;
};

}  // namespace client
