#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace client {

class CardHeadView;
class CollectionCard;

// One general of the collection as a cell: its head with the name below. A general only met is drawn
// faint, an owned one in full, and one never seen as a question mark.
class CollectionCardView : public engine::Node {
public:
  static constexpr int kMetOpacity = 100;
  static constexpr float kNameHeight = 24;

  explicit CollectionCardView(std::shared_ptr<CollectionCard> card);

  const std::shared_ptr<CollectionCard>& getData() const { return _card; }
  CardHeadView& head() const { return *_head; }
  engine::Label& nameLabel() const { return *_name; }

private:
  std::shared_ptr<CollectionCard> _card;
  CardHeadView* _head = nullptr;
  engine::Label* _name = nullptr;
};

}  // namespace client
