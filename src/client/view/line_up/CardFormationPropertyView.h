#pragma once

#include <array>

#include "client/model/item/ItemLists.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

// A card's whole attribute sheet, with the talents' bonuses and the attributes that suit it. It only shows.
class CardFormationPropertyView : public ModalPopup {
public:
  static constexpr int kPriority = -256;
  static constexpr int kLayer = scene_z::kScreen;

  explicit CardFormationPropertyView(CardPtr card);

  void setCard(CardPtr card);
  const CardPtr& getCard() const { return _card; }
  static std::string getPropertyNameByType(int type);

private:
  void buildPropertyItem(size_t line);
  void showTip(size_t line);

  CardPtr _card;
  engine::Label* _location = nullptr;
  engine::Label* _mainProperty = nullptr;
  engine::Sprite* _mainPropertyIcon = nullptr;
  std::array<engine::Button*, 14> _tips{};
  std::array<engine::Sprite*, 14> _recommended{};
  std::array<engine::Label*, 14> _names{};
  std::array<engine::Label*, 14> _values{};
  std::array<engine::Label*, 14> _bonuses{};
};

}  // namespace client
