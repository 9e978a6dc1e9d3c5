#pragma once

#include "client/model/rank_match/RankMatchPlayer.h"
#include "engine/scene/Layer.h"

namespace engine {
class Layout;
}

namespace client {

// A ranked player's card: head, ladder numbers and line-up. It is drawn about its origin.
class PvpRankMatchPlayerDetailView : public engine::Layer {
public:
  // Without `closeOnTouch` it takes no touches, and its opener removes it.
  PvpRankMatchPlayerDetailView(RankMatchPlayer player, bool closeOnTouch);

  void setPlayer(RankMatchPlayer player);
  const RankMatchPlayer& getPlayer() const { return _player; }

private:
  engine::Layout* loadLayout();
  void showLord();
  void showCards();

  RankMatchPlayer _player;
  engine::Layout* _layout;
};

}  // namespace client
