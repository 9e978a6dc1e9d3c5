/*
 * Declares the skill-up screen together with the narrow interface through which it talks to the
 * controller behind it. The view holds that controller by a weak reference and keeps the card, the
 * chosen books and the busy state itself, letting outside code read them but not set them.
 * Touches, the skill-up reply and the bar animation are declared as private steps, with their
 * flags, timers and mask kept as members so that they last from one callback to the next.
 */
#pragma once

#include <array>

#include "base/Weak.h"
#include "client/model/enhance/EnhanceSkillUp.h"
#include "client/model/enhance/SkillBooks.h"
#include "client/model/item/ItemLists.h"
#include "client/view/component/frames/ViewWithEave.h"
#include "client/view/component/scene/Mask.h"
#include "engine/core/Scheduler.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class Enhance;
class ProgressBarView;

// The controller that shows the skill-up screen.
class SkillUpHost {
public:
  virtual bool getTabMenuVisible() const = 0;
  // Returns a reference, so an implementer must have a model ready whenever this is called: there
  // is no way to answer with none.
  virtual Enhance& dataInstance() = 0;
  virtual void disPlayCardListForSkillUp() = 0;
  virtual void goBackView() = 0;

protected:
  // Protected and not virtual: outside code cannot delete a controller through this interface, so
  // its lifetime stays with the concrete class.
  ~SkillUpHost() = default;
};

// Raises a card's skill with skill books on a screen of its own. It opens without a card: the card slot
// leads to the card picker, whose choice the model keeps, and a new screen then shows that card.
class SkillUpView : public ViewWithEave {
public:
  explicit SkillUpView(base::Weak<SkillUpHost> delegate);

  void onBackHandler() override;
  void onHelpHandler() override;

  // Hands out the member, not a copy. The reference follows later changes of card and ends with
  // the view, so copy the pointer to keep the card.
  const CardPtr& card() const { return _card; }
  const SkillBooks& books() const { return _books; }
  bool isBusy() const { return _busy; }

protected:
  void onEnter() override;
  void onExit() override;

private:
  const Skill* skill() const;
  void setCaptions();
  void buildBookSlots();
  void installBookTouches();
  void resetBooks();
  void showSlot(int slot);
  void chooseBook();
  void takeBack(int slot);
  void refresh(bool full);
  void selectHeroCallback();
  void startSkillUpCallback();
  void sourceCallback();
  void onSkilledUp(const EnhanceSkillUp::Reply& reply);
  void animateSkillUp();
  void waitForBar();
  void finishSkillUp();
  void layMask();
  void liftMask();
  void stopHold();

  base::Weak<SkillUpHost> _delegate;
  CardPtr _card;
  SkillBooks _books;
  bool _busy = false, _barFinished = false, _entered = false;
  int _column = -1;
  bool _choseThisTouch = false;
  int _levelCounter = 0;
  engine::Timer _hold, _maskTimer, _barWatch;
  Mask::Handle _mask;
  ProgressBarView* _bar = nullptr;
  engine::Node* _loop = nullptr;
  std::array<engine::Node*, 3> _blocks{};
  engine::Node* _startButton = nullptr;

  engine::Node *_selectHero = nullptr, *_largeHeader = nullptr, *_readme = nullptr, *_skillInfo = nullptr,
               *_bookRow = nullptr, *_bookContainer = nullptr, *_level = nullptr, *_progress = nullptr,
               *_skillDesc = nullptr, *_startSkillUp = nullptr, *_source = nullptr;
  engine::Sprite* _selectHeroPicture = nullptr;
  // The slot arrays take their length from SkillBooks::kSlots, so a change in the number of slots
  // resizes them together.
  std::array<engine::Sprite*, SkillBooks::kSlots> _bookSprites{};
  std::array<engine::Label*, SkillBooks::kSlots> _leftNums{}, _selectedNums{};
  std::array<engine::Button*, SkillBooks::kSlots> _reduce{};
  engine::Label *_readmeContent = nullptr, *_skillName = nullptr, *_curLevel = nullptr, *_nextLevel = nullptr,
                *_gainExperience = nullptr, *_needExperience = nullptr, *_coinCost = nullptr,
                *_preSkillName = nullptr, *_preSkillLevel = nullptr, *_curExp = nullptr,
                *_preSkillDesc = nullptr, *_tips1 = nullptr, *_tips2 = nullptr, *_left = nullptr,
                *_gain = nullptr, *_preCost = nullptr, *_stillNeed = nullptr;
};

}  // namespace client
