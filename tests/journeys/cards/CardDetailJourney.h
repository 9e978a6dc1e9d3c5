#pragma once

#include <string>

#include "client/model/Navigator.h"
#include "client/view/component/scene/SceneWithTopBottom.h"
#include "client/view/line_up/CardFormationDetailView.h"
#include "client/view/notice/NoticeView.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "support/journey/City.h"
#include "support/journey/Journey.h"

namespace client {

// The line-up screens, reached from the city by its line-up button. They send nothing themselves: a
// request of theirs fails the journey.
class CardDetailJourney : public support::Journey {
protected:
  void openLineUp(const players::Preset& preset = players::veteran()) { support::openLineUp(game, preset); }
  CardFormationDetailView& detail() {
    auto* view = game.find<CardFormationDetailView>();
    if (!view) throw std::logic_error("the card detail is not shown");
    return *view;
  }
  // Drags the portrait by that much, from the upper half of the screen.
  void swipe(float by) {
    const engine::Vec2 from{320, runningScene().size().height * 0.7f};
    game.drag(from, {from.x + by, from.y});
    game.advance(0.5);
  }
  void picture(const std::string& name) {
    game.advance(0.6);
    game.picture("cards/" + name);
  }
  // A recommended attribute's mark (the one thing above its row) stands between its info button and its
  // name, on neither.
  void expectRecommendedMarksClearOfTheirButtonsAndNames() {
    int marks = 0;
    for (int line = 1; line <= 14; ++line) {
      const auto& row = game.node("property" + std::to_string(line));
      const engine::Node *mark = nullptr, *button = nullptr, *name = nullptr;
      for (const auto& child : row.children()) {
        if (child->zOrder() > 0) mark = child.get();
        if (!button && dynamic_cast<const engine::Button*>(child.get())) button = child.get();
        if (!name && dynamic_cast<const engine::Label*>(child.get())) name = child.get();
      }
      ASSERT_TRUE(mark && button && name);
      if (!mark->isVisible()) continue;
      ++marks;
      EXPECT_FALSE(mark->worldBounds().intersects(button->worldBounds())) << "row " << line;
      EXPECT_FALSE(mark->worldBounds().intersects(name->worldBounds())) << "row " << line;
    }
    EXPECT_GT(marks, 0);
  }
};

}  // namespace client
