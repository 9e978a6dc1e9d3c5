#pragma once

#include <array>
#include <memory>

#include "base/Weak.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/item/Equipment.h"
#include "client/model/item/ItemLists.h"
#include "client/model/line_up/CombineSkill.h"
#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
class Button;
class Node;
}  // namespace engine

namespace client {

class PlayStates;
class PlayStatesController;
class ProgressBarView;
class TipPic;

// One large portrait of the card detail's carousel.
class CardFormationLargePortraiView : public engine::Node {
public:
  CardFormationLargePortraiView();

  void setCard(CardPtr card);
  const CardPtr& getCard() const { return _card; }

private:
  CardPtr _card;
};

// One card of the line-up or of the idle cards in full: a carousel of portraits to swipe through, its
// grade, level, skills, talent, combined skill and equipment, and the ways to make it stronger. Its
// popups and the equipment replies come back to it through `updateView` and `setCurrentShowCard`.
class CardFormationDetailView : public BaseView, public CardDetailListener {
public:
  static constexpr int kPriority = -128;
  static constexpr int kPopupPriority = -256;

  CardFormationDetailView(std::shared_ptr<PlayStates> model, bool inLineUp, PlayStatesController& delegate);

  // Builds the carousel and shows the model's current card. Before the screen is put on the stage.
  void enter();
  void setCurrentShowCard(const CardPtr& card) override;
  const CardPtr& getCurrentShowCard() const { return _card; }
  void updateView() override;

  // Whether a card of that general stands on the line-up.
  bool checkIsbattleCard(int unitRoot) const;
  combine_skill::Text formatComboSkillName(int skillId) const;
  // The name in brackets before the talent's text: the general's own equipment where it has one, else the
  // talent's title, which its card shows; "" for a general without either.
  static std::string talentTitleOf(const cfg::UnitConfig& unit);

  int getSelectedPosition() const { return _selected; }
  bool isSliding() const { return _isSliding; }

  void propertyTipHandler();
  void combimeAlertHandler();

protected:
  void onEnter() override;
  void onExit() override;

private:
  void bindLayout();
  CardList cards() const;
  CardPtr cardAt(int place) const;
  void buildCarousel(int place);
  void fillCells(int place);
  void touchAtHead(int place);
  void slide(float shift, int target);

  bool onTouchBegan(engine::Vec2 location);
  void onTouchMoved(engine::Vec2 delta);
  void onTouchEnded();

  void showHints();
  void showButtons();
  void showInfo();
  void showEquipment();
  void showRich(engine::Node& place, std::string markup, float width);

  void closeHandler();
  void cardLevelUpHandler();
  void addStarHandler();
  void addSkillExpHandler();
  void LvUpEquipHandler();
  void strengthenWornEquipment();
  void equipmentHandler(EquipmentType slot);

  std::shared_ptr<PlayStates> _model;  // Shared: the controller may go first.
  base::Weak<PlayStatesController> _delegate;
  bool _inLineUp;
  int _ring = 0;
  int _selected = 0;
  bool _isSliding = false;
  CardPtr _card;
  float _touchX = 0;
  float _centreStartX = 0;

  engine::Node* _container = nullptr;
  std::array<CardFormationLargePortraiView*, 3> _cells{};
  ProgressBarView* _expBar = nullptr;

  engine::Node* _mask = nullptr;
  engine::Node* _background = nullptr;
  engine::Node* _menuStars = nullptr;
  float _starsX = 0;
  engine::Node* _nameBoard = nullptr;
  engine::Node* _unitType = nullptr;
  engine::Node* _flag = nullptr;
  engine::Node* _skillType = nullptr;
  engine::Node* _progressPlace = nullptr;
  engine::Node* _activeSkill = nullptr;
  engine::Node* _talent = nullptr;
  engine::Node* _combineSkill = nullptr;
  std::array<engine::Node*, 3> _slots{};
  std::array<engine::Button*, 3> _equipmentButtons{};
  std::array<engine::Button*, 5> _stars{};
  engine::Button* _close = nullptr;
  engine::Button* _lvUpEquip = nullptr;
  engine::Button* _addCardExp = nullptr;
  engine::Button* _addStar = nullptr;
  engine::Button* _addSkillExp = nullptr;
  engine::Button* _combineInfo = nullptr;
  engine::BitmapLabel* _ability = nullptr;
  engine::BitmapLabel* _level = nullptr;
  engine::BitmapLabel* _name = nullptr;
  engine::BitmapLabel* _subRank = nullptr;

  std::array<TipPic*, 3> _gradeUpHints{};
  // Its skill rows and its buttons stand across the ticker's band: the strip keeps out of sight meanwhile.
  std::shared_ptr<void> _tickerCover;
  std::array<engine::Node*, 3> _addIcons{};
  TipPic* _levelUpHint = nullptr;
  TipPic* _skillUpHint = nullptr;
  TipPic* _lvUpEquipHint = nullptr;
  TipPic* _starUpHint = nullptr;
};

}  // namespace client
