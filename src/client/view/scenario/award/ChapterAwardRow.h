#pragma once

#include "client/model/item/Reward.h"
#include "client/model/scenario/ChapterChests.h"
#include "engine/scene/Node.h"

namespace engine {
class TableView;
}

namespace client {

// One chest of a chapter: the stars that it asks for, what it holds, and whether it can be claimed.
class ChapterAwardRow : public engine::Node {
public:
  ChapterAwardRow(const cfg::chapter_awardConfig& chest, ChestState state, base::Callback<void()> onClaim);

private:
  void showState(ChestState state);
  void listContents(engine::TableView& strip);

  RewardList _contents;
  engine::Node* _btnClaim = nullptr;
  engine::Node* _lockedMark = nullptr;
  engine::Node* _claimedMark = nullptr;
};

}  // namespace client
