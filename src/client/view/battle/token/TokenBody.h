#pragma once

#include "engine/scene/Node.h"
#include "schema/AllConfig.h"

namespace engine {
class Sprite;
}

namespace client {

class BattleCard;
class BattleCardEnhanceView;
class BattleCardStatusView;
class HitPointBar;

// The pictures of a token, about its centre. They keep the colours of the side that it was made on.
class TokenBody : public engine::Node {
public:
  TokenBody(const BattleCard& card, const cfg::UnitConfig& unit);

  // The bar, the rage and the leader's mark.
  void refresh(const BattleCard& card);
  void showOutline(bool show) { _outline->setVisible(show); }
  void showAdvantage(bool show) { _unitEffectIcon->setVisible(show); }
  void showTerrainBonus(bool show);
  void hideBar();
  // What only the living have: the bar, the rage, the statuses and the terrain's bonus.
  void showVitals(bool show);
  // The general's whole figure swells over the token. Gives the time until it is largest.
  double showLargeFigure(int picture);
  void flashFace();

  // All that fades when the card falls.
  engine::Node& getCardGroup() const { return *_nodeCard; }
  BattleCardStatusView& getStatusView() const { return *_statusView; }
  BattleCardEnhanceView& getEnhanceView() const { return *_enhanceView; }

private:
  void buildCardGroup(const BattleCard& card, const cfg::UnitConfig& unit);
  void showRage(int rage);
  void updateFieldEffectPosition();

  bool _isOpsite;
  bool _isBoss;
  int _rageAnimation = 0;
  engine::Node* _nodeCard = add();
  engine::Node* _largeCardContainer = add();
  engine::Node* _angryViewNode = add();
  HitPointBar* _nodeHp;
  engine::Node* _outline;
  engine::Sprite* _headCard;
  BattleCardStatusView* _statusView;
  engine::Node* _nodePrimary;
  engine::Node* _sptPrimary;
  BattleCardEnhanceView* _enhanceView;
  engine::Node* _fieldEffectNode;
  engine::Node* _unitEffectIcon;
};

}  // namespace client
