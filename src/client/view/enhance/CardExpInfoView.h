#pragma once

#include <vector>

#include "client/model/item/ItemLists.h"
#include "client/view/component/BaseView.h"

namespace engine {
class BitmapLabel;
}  // namespace engine

namespace client {

class CardHeadView;
class ProgressBarView;

// One card of the experience popup, placed by its lower left corner: its head, its stars and a bar that runs
// from what it had to what it has, a lap for every level gained.
class CardExpInfoView : public BaseView {
public:
  explicit CardExpInfoView(CardPtr card);

  // Takes the card again from the inventory and runs the bar from the last update to now. While the bar
  // runs, the next update waits for the one after, which then shows both.
  void updateView();
  void setHightLighted(bool isOn = false);
  void setCountString(const std::string& text);
  const CardPtr& getCard() const { return _card; }
  bool getIsPlayingAnim() const { return _isPlaying; }
  const std::string& getCountString() const;
  const std::vector<engine::Node*>& stars() const { return _stars; }
  ProgressBarView& bar() const { return *_bar; }

protected:
  void onExit() override;

private:
  void buildStars();
  void onLap();
  void onRunEnded();

  CardPtr _card;
  CardPtr _old;  // A copy of its own, as the card was at the last update.
  int _shownLevel = 1;
  bool _isPlaying = false;
  CardHeadView* _head = nullptr;
  ProgressBarView* _bar = nullptr;
  engine::BitmapLabel* _count = nullptr;
  engine::Node* _highlight = nullptr;
  std::vector<engine::Node*> _stars;
};

}  // namespace client
