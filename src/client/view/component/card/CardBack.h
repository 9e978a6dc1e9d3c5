#pragma once

#include <array>
#include <string>

#include "engine/layout/Layout.h"
#include "schema/AllConfig.h"

namespace client {

class Card;

// The back of a general's card: numbers, skills and life. A long text has a button that shows it whole.
class CardBack : public engine::Node {
public:
  // The texts follow the row; the numbers and the skill follow the card.
  CardBack(const cfg::UnitConfig& unit, const Card& card);

private:
  enum Section { kSkill, kSpeciality, kCombo, kDescription, kSectionCount };

  void showNumbers(const Card& card);
  void showSkill(const cfg::UnitConfig& unit, const Card& card);
  void showSpeciality(const cfg::UnitConfig& unit);
  void showCombo(const cfg::UnitConfig& unit);
  void showShortened(Section section, const char* outlet, std::string text);
  void setText(const char* outlet, std::string text);
  void showTip(Section section);

  engine::Layout* _layout = nullptr;
  std::array<engine::Node*, kSectionCount> _tipButtons{};
  std::array<std::string, kSectionCount> _tipBtnShowStr;
};

}  // namespace client
