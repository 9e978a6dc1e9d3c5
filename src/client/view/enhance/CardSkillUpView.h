#pragma once

#include <array>

#include "client/model/enhance/EnhanceSkillUp.h"
#include "client/model/enhance/EquipmentListeners.h"
#include "client/model/enhance/SkillBooks.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/popup/ModalPopup.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/Scheduler.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
class Node;
}  // namespace engine

namespace client {

class ProgressBarView;

// Raises one card's skill with skill books, over the card detail. Books are chosen by tapping or holding
// their icons and put back with the minus buttons; the skill-up button sends them. A reply heard while the
// popup is open runs the bar up through the levels gained and tells the detail to redraw.
class CardSkillUpView : public ModalPopup {
public:
  static constexpr int kDefaultPriority = -128;
  static constexpr int kLayer = scene_z::kScreen;

  CardSkillUpView(CardPtr card, base::Weak<CardDetailListener> delegate, int priority = kDefaultPriority);

  void close() override;

  const SkillBooks& books() const { return _books; }
  bool isMasked() const { return _mask.isShown(); }

protected:
  void onEnter() override;
  void onExit() override;

private:
  const Skill* skill() const;
  void buildBookSlots();
  void installBookTouches();
  void resetBooks();
  void showSlot(int slot);
  void chooseBook();
  void takeBack(int slot);
  void refresh();
  void startSkillUp();
  void onSkilledUp(const EnhanceSkillUp::Reply& reply);
  void afterBarRun();
  void layMask(double seconds);
  void liftMask();
  void stopHold();

  CardPtr _card;
  base::Weak<CardDetailListener> _delegate;
  int _priority;
  SkillBooks _books;
  bool _changed = false;
  bool _built = false;
  int _shownLevel = -1, _shownNext = -1;
  int _column = -1;
  bool _choseThisTouch = false;
  int _levelCounter = 0;
  engine::Timer _hold, _maskTimer;
  Mask::Handle _mask;
  ProgressBarView* _bar = nullptr;

  engine::Node *_frame = nullptr, *_bookContainer = nullptr, *_progress = nullptr, *_curDesc = nullptr,
               *_nextDesc = nullptr;
  engine::Button *_close = nullptr, *_skillUp = nullptr;
  std::array<engine::Button*, SkillBooks::kSlots> _reduce{};
  std::array<engine::BitmapLabel*, SkillBooks::kSlots> _heldLabels{}, _chosenLabels{};
  engine::Label *_skillName = nullptr, *_curLevel = nullptr, *_nextLevel = nullptr, *_level = nullptr,
                *_preGain = nullptr, *_gain = nullptr, *_preStillNeed = nullptr, *_stillNeed = nullptr,
                *_preCost = nullptr, *_cost = nullptr;
};

}  // namespace client
