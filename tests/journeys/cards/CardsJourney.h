#pragma once

#include "client/view/component/scene/SceneWithTopBottom.h"
#include "engine/draw/Sprite.h"
#include "support/journey/Journey.h"

// A logged-in game that shows a bare table, on which a test lays its widgets.
struct FrameworkJourneyCards : support::Journey {
  static constexpr int kGuanYu = 12050200;  // Plus the grade.
  static constexpr int kSabre = 31000100;   // Plus ten times the grade, and the quality.
  static constexpr int kGuanYuChip = 20302502;
  static constexpr int kSurmountStone = 20101001;

  void start(const players::Preset& preset = players::fresh()) {
    game.loginAs(preset);
    game.advance(3);
    client::runningScene().replaceView(table, {.hideBars = true});
    table->add<engine::Sprite>("common/common_background.png")->setPosition(table->size().center());
  }
  template <class T>
  T& lay(const std::shared_ptr<T>& widget, engine::Vec2 place) {
    widget->setPosition(place);
    return *table->addChild(widget);
  }

  std::shared_ptr<engine::Node> table = engine::make<engine::Node>(engine::Size(640, 960));
};
