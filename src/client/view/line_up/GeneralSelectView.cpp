/*
 * Keeps three groups of choices as visible or hidden check marks and turns them into value lists
 * on confirm. The constructor ties each button to its mark through bindGroup; taps then run
 * toggle, and onSelectViewConfirm reads the marks back with chosen. Choice 0 is the all choice in
 * the three groups, and a mark's index is the value handed on.
 */
#include "client/view/line_up/GeneralSelectView.h"

#include <fmt/format.h>

#include "client/view/line_up/CardFormationListView.h"
#include "engine/draw/Sprite.h"

namespace client {
using namespace engine;
namespace {

constexpr int kPriority = -128;
constexpr int kStarChoices = 6, kPositionChoices = 3, kCountryChoices = 5;

}  // namespace

GeneralSelectView::GeneralSelectView(CardFormationListView& list)
    : ModalPopup("GeneralSelectView", kPriority), _list(&list) {
  LayoutBinding binding(*this, "GeneralSelectViewCCB");
  bindGroup(binding, "level_button_", "sprite_level_", _stars, kStarChoices);
  bindGroup(binding, "position_button_", "sprite_position_", _positions, kPositionChoices);
  bindGroup(binding, "country_button_", "sprite_country_", _countries, kCountryChoices);
  binding.on("onSelectViewClose", this, &GeneralSelectView::onSelectViewClose)
      .on("onSelectViewConfirm", this, &GeneralSelectView::onSelectViewConfirm);
  loadLayout(binding, "board");
  // Starts with the all mark alone showing in each group.
  for (Marks* group : {&_stars, &_positions, &_countries}) {
    for (size_t choice = 0; choice < group->size(); ++choice) (*group)[choice]->setVisible(choice == kAll);
  }
}

void GeneralSelectView::bindGroup(LayoutBinding& binding, const std::string& button, const std::string& mark,
                                  Marks& marks, int count) {
  // Sized before binding, because the outlets refer to the elements; growing the vector afterwards
  // would leave them dangling.
  marks.assign(count, nullptr);
  for (int choice = 0; choice < count; ++choice) {
    binding.outlet(fmt::format("{}{}", mark, choice), marks[choice]);
    binding.on(fmt::format("{}{}", button, choice), [&marks, choice] { toggle(marks, choice); });
  }
}

void GeneralSelectView::toggle(const Marks& marks, int choice) {
  if (choice == kAll) {
    // With 2 and 3 on, tapping 0 hides both and the last line shows 0. Tapping 0 while it is on
    // just hides it, which chosen still reads as {0}.
    if (!marks[kAll]->isVisible()) {
      for (size_t other = 1; other < marks.size(); ++other) marks[other]->setVisible(false);
    }
  } else {
    marks[kAll]->setVisible(false);
  }
  marks[choice]->setVisible(!marks[choice]->isVisible());
}

std::vector<int> GeneralSelectView::chosen(const Marks& marks) {
  if (marks[kAll]->isVisible()) return {kAll};
  std::vector<int> values;
  for (size_t choice = 1; choice < marks.size(); ++choice) {
    if (marks[choice]->isVisible()) values.push_back(static_cast<int>(choice));
  }
  return values.empty() ? std::vector{kAll} : values;
}

void GeneralSelectView::onSelectViewConfirm() {
  const auto stars = chosen(_stars), positions = chosen(_positions), countries = chosen(_countries);
  // If the list is already gone, the choice is dropped and the popup still closes.
  if (auto* list = _list.get()) list->onExcuteSelect(stars, positions, countries);
  close();
}

}  // namespace client
