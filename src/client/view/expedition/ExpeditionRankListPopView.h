#pragma once

#include <vector>

#include "base/Weak.h"
#include "client/model/expedition/PVPBaseData.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Layout;
class Button;
class Node;
class TableView;
class TextNode;
}  // namespace engine

namespace client {

class ExpeditionView;

// One player of a rank list, with the button that challenges him. The streak list also shows the bounty
// for ending his streak, and offers the challenge only to the first three and to long streaks.
class ExpeditionRankRow : public BaseView {
public:
  enum class Kind { KeepWin = 1, Hero = 2, Popularity = 3 };

  ExpeditionRankRow(base::Weak<ExpeditionView> screen, Kind kind);

  void setEntry(const PVPBaseData& entry, int position);
  // Whether the challenge part shows for a streak row at that position.
  static bool offersChallenge(bool isOwn, bool isProtected, int position, int streak);

private:
  void challengeHandler();

  // The list may outlive its screen, which a new entry builds again.
  base::Weak<ExpeditionView> _screen;
  Kind _kind;
  engine::Layout* _layout = nullptr;
  int64_t _playerId = 0;
};

// The streak, hero and popularity lists of the raids, from which a player is challenged directly.
// It lies on the expedition screen and leaves with it, so a challenge's battle is not covered by it.
class ExpeditionRankListPopView : public ModalPopup {
public:
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr float kRowHeight = 110;
  static constexpr bool kClosesOnTapBeside = false;
  static constexpr int kDim = 215;

  explicit ExpeditionRankListPopView(ExpeditionView& screen);

private:
  void onEnter() override;
  void onExit() override;
  void show(ExpeditionRankRow::Kind kind);

  // The list may outlive its screen, which a new entry builds again.
  base::Weak<ExpeditionView> _screen;
  ExpeditionRankRow::Kind _kind = ExpeditionRankRow::Kind::KeepWin;
  std::vector<PVPBaseData> _entries;
  engine::Node* _list = nullptr;
  engine::Node* _header = nullptr;
  engine::Node* _rankBadge = nullptr;
  engine::Node* _arrow = nullptr;
  engine::Node* _emptyNote = nullptr;
  engine::TextNode* _rankName = nullptr;
  engine::TextNode* _range = nullptr;
  engine::Button* _btnKeepWin = nullptr;
  engine::Button* _btnMaxRank = nullptr;
  engine::Button* _btnPopRank = nullptr;
  engine::TableView* _table = nullptr;
};

}  // namespace client
