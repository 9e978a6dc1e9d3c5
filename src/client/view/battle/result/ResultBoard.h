#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/model/battle/result/FightDrops.h"
#include "client/model/battle/result/PlayerGains.h"
#include "client/model/item/ItemLists.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Layout;
class LayoutBinding;
}  // namespace engine

namespace client {

class DropStrip;
class ProgressBarView;

// The face of the result sheet. It shows what it is told, and knows nothing of the kinds of fight.
class ResultBoard : public engine::Layer {
public:
  // `binding` brings the handlers of the buttons that belong to the sheet.
  ResultBoard(engine::LayoutBinding& binding, bool canRetry);

  void showTitle(bool isVictory);
  void showWinPanel();
  // With a red dot on each hint that the line-up could follow now.
  void showLosePanel();
  void showButtons(bool isVisible);

  // `points` are experience, or a score. Without a colour the labels keep theirs.
  void showAmounts(const std::string& coin, const std::string& points,
                   std::optional<engine::Color> color = {});
  void showScoreIcon();
  void showDrops(const std::vector<FightDrops::Drop>& drops);
  // In place of the words that say that nothing was taken.
  void setDropsNote(const std::string& text);
  DropStrip& dropStrip() const { return *_dropStrip; }
  void showBattleCards(const CardList& lineUp);

  // It covers the drops until it is hidden.
  void showLevelUp(const PlayerGains& gains);
  void hideLevelUp();
  // The level-up fanfare lands its own banner on the panel's heading; the heading shows again as the
  // banner fades, so that the two never stand over each other.
  void yieldLevelUpTitle(double hiddenSeconds, double fadeSeconds);
  bool showsLevelUp() const { return _nodeLevelUp->isVisible(); }

  void showExperience(const PlayerGains::Standing& standing);
  void runExperience(const PlayerGains& gains);
  void stopExperience();

private:
  engine::Node& node(std::string_view name) const;
  void setNumber(std::string_view label, int number);
  void showLevel(int level);
  void markHint(std::string_view button, engine::Vec2 position);
  void hintHandler(engine::Node& button);

  engine::Layout* _layout = nullptr;
  engine::Label* _lableCoin = nullptr;
  engine::Label* _lableExp = nullptr;
  engine::Node* _nodeDropContainer = nullptr;
  engine::Node* _nodeLevelUp = nullptr;
  DropStrip* _dropStrip = nullptr;
  ProgressBarView* _expBar = nullptr;
  int _shownLevel = 0;
};

}  // namespace client
