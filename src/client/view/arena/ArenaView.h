#pragma once

#include <array>

#include "client/model/arena/Arena.h"
#include "client/view/component/BaseView.h"

namespace engine {
class Button;
class Node;
class TableView;
class TextNode;
}  // namespace engine

namespace client {

// The open arena: the player's tier, score, place and streak, the searches left and the day's countdown,
// the search for an opponent with its rising counter, the ranking of the tier and its awards.
class ArenaView : public BaseView, public ArenaListener {
public:
  static constexpr int kRankRows = 10;

  ArenaView();

  void updateView() override;
  void cancleSearch() override;

  void searchTargetHandler();
  void cancleSearchHandler();
  void buyCountHandler();

private:
  void onEnter() override;
  void onExit() override;

  void buildAwardList();
  void setFinished();
  void onCountDownTick();
  void onSearchingTick();
  void enterBackground();
  void enterForeground();
  void storeHandler();
  void helpHandler();

  engine::TextNode* _currentRank = nullptr;
  engine::TextNode* _score = nullptr;
  engine::TextNode* _rank = nullptr;
  engine::TextNode* _keepWin = nullptr;
  engine::TextNode* _remainTime = nullptr;
  engine::TextNode* _remainTimes = nullptr;
  engine::TextNode* _preRemainTime = nullptr;
  engine::TextNode* _searching = nullptr;
  engine::Button* _search = nullptr;
  engine::Button* _cancel = nullptr;
  engine::Button* _buyCount = nullptr;
  engine::Node* _awardList = nullptr;
  engine::Node* _cancelLine = nullptr;
  engine::Node* _block = nullptr;
  std::array<engine::TextNode*, kRankRows> _names{};
  std::array<engine::TextNode*, kRankRows> _scores{};
  engine::TableView* _awards = nullptr;
  int64_t _leftTime = 0;
  int _searchSeconds = 0;
};

}  // namespace client
