#pragma once

#include "protocol/draw.pb.h"
#include "standin/core/Feature.h"

namespace standin {

// The draw hall and the limited-time draw: pools, free timers, prices, duplicates as chips, the
// guaranteed star, and the ticker of the world's lucky draws.
class Draws : public Feature {
public:
  explicit Draws(Game& game);

  void onStart() override;

private:
  void askTicker(Request& request, const proto::AskForDrawTenCardInformation& message);
  void loyaltyFree(Request& request, const proto::LoyaltyFreeDrawCard& message);
  void loyalty(Request& request, const proto::DrawCardUseLoyalty& message);
  void itemFree(Request& request, const proto::FreeDrawCard& message);
  void quick(Request& request, const proto::QuickDrawCardUseItem& message);
  void item(Request& request, const proto::DrawCardUseItem& message);
  void great(Request& request, const proto::GreatDrawCardC2S& message);

  // Gives each general, or its chips when the player has it already; notes the lucky ones.
  std::vector<int> give(Player& player, const std::vector<int>& units);
  std::vector<int> roll(Player& player, const google::protobuf::RepeatedField<int32_t>& drops, int count);
};

}  // namespace standin
