#pragma once

#include <array>
#include <vector>

#include "client/view/component/frames/ViewWithEave.h"

namespace engine {
class Button;
class ScrollView;
struct Touch;
}  // namespace engine

namespace client {

class Illustrated;

// The collection book: the generals by country and star grade, and the top equipment by kind, five to a
// row. A tap on a general met or owned, or on equipment owned, opens its full card.
class CardIllustratedView : public ViewWithEave {
public:
  enum class IllustratedType { NONE, CARD, EQUIPMENT };
  static constexpr int kAllGrades = 6;

  CardIllustratedView();

  bool tabControlOnClick(int index) override;

  IllustratedType listKind() const { return _kind; }
  const std::vector<engine::Node*>& cells() const { return _cells; }

private:
  void onExit() override;
  void buildFilters();
  void showTab(int index);
  void selectCountry(int country);
  void selectGrade(int grade);
  void selectEquipmentType(int type);
  void showGenerals();
  void showEquipment();
  void fill(std::vector<engine::NodePtr> cells, float gap);
  void pick(const engine::Touch& touch);

  const Illustrated& book() const;

  IllustratedType _kind = IllustratedType::NONE;
  int _country = 1;
  int _grade = 1;
  int _equipmentType = 1;
  engine::ScrollView* _list = nullptr;
  engine::Node* _cardFilters = nullptr;
  engine::Node* _equipmentFilters = nullptr;
  std::array<engine::Button*, 4> _countryButtons{};
  std::array<engine::Button*, kAllGrades> _gradeButtons{};
  std::array<engine::Button*, 3> _typeButtons{};
  std::vector<engine::Node*> _cells;
};

}  // namespace client
