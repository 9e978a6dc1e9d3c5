#pragma once

#include <array>
#include <memory>
#include <vector>

#include "client/model/item/ItemLists.h"
#include "client/view/component/popup/ModalPopup.h"

namespace engine {
class Label;
class Node;
class TableView;
}  // namespace engine

namespace client {

class CollectionCard;

// Explains the combined skill of the card on the detail screen: the partners on the line-up, the skill's
// words, its growth with the number of partners, and the partners, each of which tells where he is found.
class CardFormationCombineSkillView : public ModalPopup {
public:
  static constexpr int kPriority = -256;
  static constexpr int kLayer = scene_z::kScreen;
  static constexpr int kDim = 200;

  explicit CardFormationCombineSkillView(CardPtr card);

private:
  void showDescription(int unitId);
  void showGrowth(int unitId);
  void buildPartners(int unitId);
  void openSource(size_t partner);

  CardPtr _card;
  engine::Node* _skillDesc = nullptr;
  engine::Node* _partnerBackground = nullptr;
  engine::Label* _activeCount = nullptr;
  std::array<engine::Label*, 4> _persons{};
  std::array<engine::Label*, 4> _buffs{};
  // Null where the book lists no such general.
  std::vector<std::shared_ptr<CollectionCard>> _partners;
};

}  // namespace client
