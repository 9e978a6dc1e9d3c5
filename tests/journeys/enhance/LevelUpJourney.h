#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include <google/protobuf/text_format.h>

#include "client/model/Navigator.h"
#include "client/model/item/Card.h"
#include "client/model/item/Props.h"
#include "client/model/player/Player.h"
#include "client/view/bag/BagView.h"
#include "client/view/component/card/DropItemView.h"
#include "client/view/component/card/ItemSprite.h"
#include "client/view/component/controls/ProgressBarView.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/component/tips/TipPic.h"
#include "client/view/enhance/CardExpInfoView.h"
#include "client/view/enhance/CardLevelUpView.h"
#include "client/view/enhance/ExpItemAddView.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/notice/NoticeView.h"
#include "config/skill.pb.h"
#include "engine/widget/Button.h"
#include "schema/AllConfig.h"
#include "standin/player/Player.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// A card made stronger from its detail, reached from the city by the line-up button, and experience spent
// from the item bag. The screens send nothing themselves: a request of a view fails the journey.
class ImprovementJourneyLevelUp : public support::Journey {
protected:
  static constexpr int kAle = 22401001;

  void openDetail(const players::Preset& preset = players::veteran()) {
    support::openFirstCardDetail(game, preset);
  }
  // Swipes the carousel on until the card shown passes the test.
  void swipeUntil(const std::function<bool(const Card&)>& test) {
    for (int step = 0; step < 6 && !test(*detail().getCurrentShowCard()); ++step) {
      const engine::Vec2 from{320, runningScene().size().height * 0.7f};
      game.drag(from, {from.x - 200, from.y});
      game.advance(0.5);
    }
    if (!test(*detail().getCurrentShowCard())) throw std::logic_error("no card of the line-up fits");
  }
  CardFormationDetailView& detail() {
    auto* view = game.find<CardFormationDetailView>();
    if (!view) throw std::logic_error("the card detail is not shown");
    return *view;
  }
  // Grants twice the items of the card's next recipe, and the coins.
  void grantRecipeOf(int configId) {
    const auto& recipe = schema::AllConfig::combinesummary().at(configId);
    game.editPlayer([&recipe](standin::Player& player) {
      for (const auto& entry : recipe.consume()) {
        if (entry.array(0) == 6)
          player.treasury().grant(standin::Reward::item(entry.array(1), 2 * entry.array(2)));
        if (entry.array(0) == 4) player.treasury().grant(standin::Reward::coins(2 * entry.array(2)));
      }
    });
    game.advance(0.3);
  }
  // Gives the card its own recipe for this test; the stand-in, in the same process, reads it too.
  void replaceRecipe(const std::string& text) {
    auto row = std::make_unique<cfg::CombineSummaryConfig>();
    google::protobuf::TextFormat::ParseFromString(text, row.get());
    replaceRow("combinesummary", std::move(row));
  }
  void replaceRow(const char* table, std::unique_ptr<schema::Message> row) {
    auto& rows = *schema::AllConfig::Instance().findTable(table);
    const int id = row->GetReflection()->GetInt32(*row, row->GetDescriptor()->FindFieldByNumber(1));
    _replaced.push_back({&rows, id, rows.find(id)});
    rows.put(id, row.get());
    _ownRows.push_back(std::move(row));
  }
  void TearDown() override {
    for (auto entry = _replaced.rbegin(); entry != _replaced.rend(); ++entry)
      entry->table->put(entry->id, entry->row);
    support::Journey::TearDown();
  }
  void openBagExperience(int configId, const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.advance(1);
    runningScene().getDisplayContainer().removeAllChildren();
    game.tap("sprite_xingnang0");
    game.advance(0.5);
    const auto& list = game.find<BagView>()->list();
    const auto slot = std::ranges::find_if(
        list, [configId](const PropsPtr& stack) { return stack->getConfigId() == configId; });
    if (slot == list.end()) throw std::logic_error("the bag lacks the item");
    game.tap("bagSlot" + std::to_string(slot - list.begin() + 1));
    game.tap("bn_use");
  }
  void waitForReply() {
    game.waitUntil([] { return !runningScene().isLoading(); }, 2, "the reply");
    game.advance(0.1);
  }
  // The level-up cells stand close, the last near the area's edge: a count written to an icon's very edge
  // is cut there.
  static void expectCountsInsideTheirIcons(const CardLevelUpView& popup) {
    for (size_t index = 0; index < CardLevelUpView::kExpItems.size(); ++index) {
      const DropItemView& icon = popup.cell(index).icon();
      const engine::Node* count = icon.childByTag(kItemCountTag);
      if (!count) continue;
      constexpr float kFrame = 4;
      const float half = kItemIconSide / 2 - kFrame;
      const engine::Vec2 low = icon.toWorld({-half, -half}), high = icon.toWorld({half, half});
      const engine::Rect inner{low, engine::Size(high.x - low.x, high.y - low.y)};
      EXPECT_TRUE(inner.contains(count->worldBounds())) << "the count of item " << icon.getConfigId();
    }
  }
  // The stars of a card of the experience popup sit between its head and its bar, clear of the bar.
  static void expectStarsClearOfTheBar(const std::vector<CardExpInfoView*>& cells) {
    ASSERT_FALSE(cells.empty());
    for (const CardExpInfoView* cell : cells) {
      // The bar draws its track and fills as its parts.
      for (const engine::NodePtr& part : cell->bar().children()) {
        for (const engine::Node* star : cell->stars()) {
          EXPECT_FALSE(star->worldBounds().intersects(part->worldBounds()))
              << "a star of card " << cell->getCard()->getId();
        }
      }
    }
  }
  // Whether the detail's level-up button carries its hint.
  bool showsLevelUpHint() {
    for (const engine::NodePtr& part : game.node<engine::Button>("btnAddCardExp").children()) {
      if (dynamic_cast<const TipPic*>(part.get())) return part->isVisible();
    }
    throw std::logic_error("the level-up button has no hint");
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("improvement/" + name);
  }

private:
  struct Replaced {
    schema::RowIndex* table;
    int id;
    const schema::Message* row;
  };
  std::vector<std::unique_ptr<schema::Message>> _ownRows;
  std::vector<Replaced> _replaced;
};

}  // namespace client
