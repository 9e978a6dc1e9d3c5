#pragma once

#include <string>

#include "client/model/hub/GameData.h"
#include "client/model/item/Card.h"
#include "client/model/package/Package.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/notice/NoticeView.h"
#include "support/journey/Journey.h"

namespace client {

// Raising a card's skill with books: over the card detail, reached from the city's line-up button, and on
// the skill-up screen with its card picker. Every request goes through a model.
class ImprovementJourneySkillUp : public support::Journey {
protected:
  void openDetail(const players::Preset& preset = players::veteran()) {
    game.loginAs(preset);
    game.refusesRequestsFromScreens = true;
    game.advance(1);
    // The city's list of activities opens at each arrival, over the buildings.
    runningScene().getDisplayContainer().removeAllChildren();
    game.tap("menu_playState");
    game.advance(0.5);
    game.waitUntil([] { return !runningScene().getNoticeView().isVisible(); }, 60, "the city's hint to pass");
    game.tap("lineUpItem1");
    game.advance(0.5);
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
