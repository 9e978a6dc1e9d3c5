#pragma once

#include <memory>

#include "client/view/component/BaseView.h"
#include "protocol/fight_type.pb.h"
#include "schema/Messages.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

class BattleCard;
class BattleView;

// A preview's panel: the card that was touched last, and the buttons for formations and the art of war.
class SkillRangeInfoView : public BaseView {
public:
  SkillRangeInfoView(proto::FightType fightType, BattleView& screen);

  // Opens the editor when a tower fight has no formation with a leader.
  void askForMissingFormation();
  // The card's strip waits above the screen until then.
  void slideIn();
  void setCard(std::shared_ptr<BattleCard> card);
  const std::shared_ptr<BattleCard>& getCard() const { return _card; }

  base::Signal<> editorOpened;

private:
  void showSkill(const BattleCard& card);
  void editBattleFormationHandler();
  void clickBtnChangeFormationHandler();
  void clickBtnHandler();

  proto::FightType _fightType;
  BattleView& _screen;
  std::shared_ptr<BattleCard> _card;
  engine::Node* _cardStrip = nullptr;
  engine::Label* _labelHp = nullptr;
  engine::Label* _labelAtk = nullptr;
  engine::Label* _labelCardName = nullptr;
  engine::Label* _labelActivitySkillName = nullptr;
  engine::Label* _labelCardType = nullptr;
  engine::Node* _containerHead = nullptr;
  engine::Sprite* _skillRangeIcon = nullptr;
  engine::Sprite* _troopIcon = nullptr;
};

}  // namespace client
