#pragma once

#include <string>

#include <algorithm>
#include <vector>

#include "client/controller/ControllerFactory.h"
#include "client/controller/enhance/LevelUpController.h"
#include "client/model/Navigator.h"
#include "client/model/Routes.h"
#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/view/component/card/PlayStatesCardListItem.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/enhance/CardListView.h"
#include "client/view/enhance/SkillUpView.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/notice/NoticeView.h"
#include "engine/widget/TableView.h"
#include "support/driver/Sight.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// Raising a card's skill with books: over the card detail, reached from the city's line-up button, and on
// the skill-up screen with its card picker. Every request goes through a model.
class ImprovementJourneySkillUp : public support::Journey {
protected:
  void openDetail(const players::Preset& preset = players::veteran()) {
    support::openFirstCardDetail(game, preset);
  }
  // The daily-activity page, which records its own entry and then enters the controller at the skill-up
  // screen, is not built yet: its two steps are taken here as it takes them.
  void openSkillUpScreen(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    runningScene().getDisplayContainer().removeAllChildren();
    gameData().pushViewType(ViewType::liveness);
    navigator().go(route::LevelUp{route::LevelUp::Tab::SkillUp});
    game.advance(0.6);
    // The city's hint runs on over the next screen until it has scrolled by.
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
  }
  LevelUpController& controller() {
    auto* found = ControllerFactory::Instance().getCurController<LevelUpController>();
    if (!found) throw std::logic_error("the enhance controller is not the current one");
    return *found;
  }
  SkillUpView& skillUpScreen() {
    auto* view = game.find<SkillUpView>();
    if (!view) throw std::logic_error("the skill-up screen is not shown");
    return *view;
  }
  CardListView& picker() {
    auto* view = game.find<CardListView>();
    if (!view) throw std::logic_error("the card picker is not shown");
    return *view;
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
  // Scrolls the picker's list down until the card's row shows, and taps it.
  void tapCard(const CardPtr& card) {
    const auto rowOf = [&]() -> PlayStatesCardListItem* {
      for (auto* row : rows())
        if (row->getCard() == card) return row;
      return nullptr;
    };
    const auto& list = *game.node<engine::Node>("node_listContainer").children().front();
    if (!rowOf()) game.scrollUntil(list, [&] { return rowOf() != nullptr; });
    tapRow(rowOf());
  }
  // Beside the head, which opens the card instead.
  void tapRow(PlayStatesCardListItem* row) {
    game.tapAt(row->worldBounds().center() + engine::Vec2{120, 0});
    game.advance(0.2);
  }
  CardFormationDetailView& detail() {
    auto* view = game.find<CardFormationDetailView>();
    if (!view) throw std::logic_error("the card detail is not shown");
    return *view;
  }
  // The skill's experience as the client holds it.
  static int64_t experienceOf(int cardId) {
    const auto card = package().getCardById(cardId);
    return card && card->getSkill() ? card->getSkill()->getExperience() : -1;
  }
  // The centre of a book column of the container, in screen points.
  engine::Vec2 bookSpot(const std::string& container, int slot) {
    const auto& node = game.node<engine::Node>(container);
    const float column = node.size().width / 5;
    return node.toWorld({column * (slot - 0.5f), node.size().height / 2});
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("improvement/" + name);
  }
};

}  // namespace client
