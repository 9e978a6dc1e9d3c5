#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/model/item/ItemLists.h"
#include "engine/scene/Color.h"
#include "engine/scene/Node.h"
#include "protocol/formation_state.pb.h"
#include "schema/Messages.h"

namespace base {
class Owner;
}

namespace engine {
class Button;
class Label;
class Sprite;
class TableCell;
class TableView;
}  // namespace engine

namespace client {

class CardHeadView;

// One card in a list: head, stars, name, an info text that the list chooses, attack, HP, battle ability, the
// badges of its formation and of a mine, and a tick. It only shows and opens the full card from its head;
// selecting belongs to the list.
class PlayStatesCardListItem : public engine::Node {
public:
  static constexpr engine::Size kSize{640, 157};
  using EnableTest = std::function<bool()>;

  PlayStatesCardListItem();

  void setCard(CardPtr card);
  const CardPtr& getCard() const { return _card; }
  int getGrade() const { return _grade; }
  void setGrade(int grade);

  // Shown 6 points after the name; the picture follows the first formation that has one.
  void setLeaderImgVisible(bool inAFormation, const std::vector<proto::BattleIndex>& formations);
  void setMiningImgVisible(bool visible);
  // The info text; a long one moves after the name. The colour, when given, goes to the level label too.
  void setLevelPreName(const std::string& text, std::optional<engine::Color> color = {});
  void setLevelString(const std::optional<std::string>& text);
  engine::Sprite& getCointSprite() const { return *_coin; }

  void setSelected(bool selected);
  bool getSelected() const;
  void setSelectedIconVisible(bool visible) { setSelected(visible); }
  void setSelectedVisible(bool visible);
  void setSelectedHighlight(bool visible);
  void setButtonEnableDelegate(EnableTest test) { _isEnabled = std::move(test); }
  void setHeadClickEnable(bool enabled) { _isHeadClickEnabled = enabled; }
  void headerCallback();

private:
  float nameEnd() const;
  void placeLevel();

  CardPtr _card;
  int _grade = 0;
  EnableTest _isEnabled;
  bool _isHeadClickEnabled = true;
  float _levelPreX = 0;
  CardHeadView* _head = nullptr;
  engine::Label* _info = nullptr;
  std::array<engine::Sprite*, 10> _stars{};
  engine::Node* _cardContainer = nullptr;
  engine::Sprite *_tick = nullptr, *_badge = nullptr, *_mining = nullptr, *_coin = nullptr;
  engine::Label *_levelPre = nullptr, *_level = nullptr, *_name = nullptr, *_attack = nullptr, *_hp = nullptr,
                *_ability = nullptr;
  engine::Node *_highlight = nullptr, *_border = nullptr;
  engine::Button *_select = nullptr, *_headButton = nullptr;
};

// The table of a list of rows, laid over `holder`: while the list first shows, the rows of its first page
// slide in one after the other.
struct RowTable {
  engine::Size size;
  float rowHeight = 0;
  std::function<int()> count;
  std::function<void(engine::TableCell& cell, int index)> fill;
};
engine::TableView* addRowTable(engine::Node& holder, base::Owner* owner, RowTable table);

// Lights a card row while a finger rests on it.
void highlightCardRowsOnPress(engine::TableView& table, base::Owner* owner);

}  // namespace client
