#include <stdexcept>
#include <string>

#include "client/framework/Localization.h"
#include "client/model/item/Equipment.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/ExpItemAddView.h"
#include "client/view/equipment/EquipmentChangeListView.h"
#include "config/equipment.pb.h"
#include "engine/draw/Sprite.h"
#include "journeys/played/PlayedFindingsJourney.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"

namespace client {
namespace {

// The picture of the top bar's loyalty, which the draw hall shows while the player draws with it.
const engine::SpriteFrame& topBarLoyaltyPicture(support::Game& game) {
  for (const auto& child : game.node("nodeMinXin").children()) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get())) return sprite->frame();
  }
  throw std::logic_error("the top bar shows no loyalty");
}

TEST_F(PlayedFindingsJourney, TheLoyaltyDrawsPriceTheirDrawsInTheTopBarsLoyalty) {
  loginAs(players::fresh());
  game.advance(8);
  support::tapBuilding(game, "sprite_dianjiangtai0");
  game.waitFor("LotteryView", 2);
  game.advance(1);
  game.tap("leftEnterBtn");
  game.advance(0.6);
  const engine::SpriteFrame& loyalty = topBarLoyaltyPicture(game);
  const auto same = support::sight::shownNodes([&loyalty](const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->frame() == loyalty;
  });
  // The top bar's, and the one and the ten draw's prices.
  EXPECT_EQ(same.size(), 3u);
  picture("draw-loyalty-price");
}

TEST_F(PlayedFindingsJourney, TheLevelUpWritesWhatIsLeftOfEveryItemAlsoOneAndNone) {
  // A new player owns one ale at most, and none of the finer drinks.
  constexpr int kAle = 22401001;
  support::openFirstCardDetail(game, players::fresh().atLevel(5).with([](standin::Player& player) {
    player.treasury().grant(standin::Reward::item(kAle, 1));
  }));
  game.tap("btnAddCardExp");
  auto* popup = game.find<CardLevelUpView>();
  ASSERT_NE(popup, nullptr);
  for (size_t index = 0; index < CardLevelUpView::kExpItems.size(); ++index) {
    const ExpItemAddView& cell = popup->cell(index);
    const engine::Node* count = cell.icon().childByTag(kItemCountTag);
    ASSERT_NE(count, nullptr) << "item " << cell.getConfigId();
    EXPECT_EQ(support::sight::textOf(*count), std::to_string(cell.getCount()))
        << "item " << cell.getConfigId();
  }
  picture("level-up-counts");
}

// The line-up's cost row names the lord's leadership as the battle and the formation editor do.
TEST_F(PlayedFindingsJourney, TheLineUpsCostRowNamesTheLeadership) {
  support::openLineUp(game, players::fresh().atLevel(5));
  EXPECT_TRUE(game.shows("btnDress"));
  picture("line-up-leadership");
}

// An accessory's figure is the card's own, and is called by the name that the level-up and the card's figures
// use.
TEST_F(PlayedFindingsJourney, AnAccessoryNamesItsFigureAsTheCardsFiguresDo) {
  support::openFirstCardDetail(game, players::veteran().with([](standin::Player& player) {
    for (auto& piece : *player.state().mutable_equipment()->mutable_equipment()) {
      if (piece.card_id() != 0 &&
          schema::AllConfig::equipment().at(piece.config_id()).equip_type() == EquipmentTypeAccessory)
        player.inventory().unequip(piece);
    }
  }));
  game.tap("btnAccessory");
  game.advance(0.6);
  ASSERT_NE(game.find<EquipmentChangeListView>(), nullptr);
  const std::string name = _tr("k_property_dom_fix");
  EXPECT_TRUE(game.showsText(name + " ")) << "the pieces name their figure " << name;
  picture("accessory-figure");
}

}  // namespace
}  // namespace client
