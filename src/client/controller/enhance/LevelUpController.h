#pragma once

#include <optional>

#include "client/common/Consts.h"
#include "client/controller/BaseController.h"
#include "client/model/Routes.h"
#include "client/view/enhance/CardListView.h"
#include "client/view/enhance/SkillUpView.h"

namespace client {

// The skill-up screen and the card picker that it opens. Each is built anew whenever it is shown, and the
// card chosen lives in the enhance model, which is dropped when the controller exits.
class LevelUpController : public BaseController, public SkillUpHost, public CardPickerHost {
public:
  static constexpr int kSkillUpScreen = 4;

  // Every tab opens the skill-up screen: no road asks for another.
  void enter(const route::LevelUp& route);
  void exit() override;

  // False, with the feature's toast, while skill-up is closed.
  bool displaySkillView();
  void displayPreView() override;
  void disPlayCardListForSkillUp() override;
  // The picker for another screen's purpose: melting cards into soul, a rebirth or the tower's lent card.
  void disPlayCardListFor(CardListType purpose);
  void goBackView() override;
  bool getTabMenuVisible() const override { return false; }
  Enhance& dataInstance() override;

  std::optional<int> currentScreen() const { return _screen; }

private:
  void showPicker(CardListType purpose, SelectType mode, CardList cards);

  std::optional<int> _screen;
};

}  // namespace client
