#pragma once

#include <array>
#include <vector>

#include "base/Weak.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Sprite;
}

namespace client {

class CardFormationListView;

// The filter of the line-up list's idle cards: grades, battle lines and countries, each group with an all
// choice. Its marks are its whole state; confirm hands the three choices to the list, close changes nothing.
class GeneralSelectView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kAll = 0;
  using Marks = std::vector<engine::Sprite*>;
  // It lives until confirm or close.
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 190;

  explicit GeneralSelectView(CardFormationListView& list);

  void onSelectViewConfirm();
  void onSelectViewClose() { close(); }

  // The values of one group: {0} for any, else those that are on, in ascending order; {0} when none is.
  static std::vector<int> chosen(const Marks& marks);
  // Turning the all choice on clears the others first; any other choice turns the all choice off.
  static void toggle(const Marks& marks, int choice);

private:
  void bindGroup(engine::LayoutBinding& binding, const std::string& button, const std::string& mark,
                 Marks& marks, int count);

  base::Weak<CardFormationListView> _list;
  Marks _stars, _positions, _countries;
};

}  // namespace client
