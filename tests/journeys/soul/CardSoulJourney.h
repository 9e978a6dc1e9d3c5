#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/model/soul/CardSoul.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/enhance/CardListView.h"
#include "client/view/notice/NoticeView.h"
#include "client/view/soul/CardSoulBaseView.h"
#include "standin/player/Player.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The card-soul screen, reached from the city's soul furnace. Its views send nothing of their own.
class CardSoulJourney : public support::Journey {
protected:
  void openCardSoul(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens at each arrival, over the buildings.
    runningScene().getDisplayContainer().removeAllChildren();
    support::tapBuilding(game, "sprite_lianhun0");
    game.waitFor("CardSoulBaseView", 2);
    // The city's hint runs on over the next screen until it has scrolled by.
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  CardSoulBaseView& screen() const { return *game.find<CardSoulBaseView>(); }
  // Taps a tab of the strip, counted from 1.
  void tapTab(int tab) {
    game.tap("tab" + std::to_string(tab));
    game.advance(0.6);
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("soul/" + name);
  }
  // The picker's rows whose middle shows, from the top.
  std::vector<PlayStatesCardListItem*> rows() const {
    const engine::Rect area = game.node<engine::Node>("node_listContainer").worldBounds();
    std::vector<PlayStatesCardListItem*> shown;
    for (auto* node : support::sight::shownNodes(
             [](const engine::Node& n) { return dynamic_cast<const PlayStatesCardListItem*>(&n); })) {
      const float middle = node->worldBounds().center().y;
      if (middle > area.y + 30 && middle < area.y + area.height - 30)
        shown.push_back(static_cast<PlayStatesCardListItem*>(node));
    }
    std::ranges::sort(shown, std::greater{}, [](const auto* row) { return row->worldBounds().center().y; });
    return shown;
  }
  // Beside the head, which opens the card instead.
  void tapRow(PlayStatesCardListItem* row) {
    game.tapAt(row->worldBounds().center() + engine::Vec2{120, 0});
    game.advance(0.2);
  }
  const standin::Player& server() { return game.serverPlayer(); }
  bool serverHasCard(int id) {
    const auto& cards = server().state().card().card();
    return std::ranges::any_of(cards, [id](const auto& card) { return card.id() == id; });
  }
  int64_t serverItems(int configId) {
    int64_t count = 0;
    for (const auto& item : server().state().item().item())
      if (item.type_id() == configId) count += item.count();
    return count;
  }
};

}  // namespace client
