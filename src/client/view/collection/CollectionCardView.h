#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace client {

class CardHeadView;
class CollectionCard;

// One general of the collection book: his head, faint while only met and a question mark while unknown,
// over his name. Other screens draw card faces with it too; on parchment the name is brown.
class CollectionCardView : public engine::Node {
public:
  static constexpr int kMetOpacity = 100;

  explicit CollectionCardView(std::shared_ptr<CollectionCard> card, bool onParchment = false);

  const std::shared_ptr<CollectionCard>& getData() const { return _card; }
  CardHeadView& head() const { return *_head; }
  engine::Label& getNameLabel() const { return *_name; }

private:
  std::shared_ptr<CollectionCard> _card;
  CardHeadView* _head = nullptr;
  engine::Label* _name = nullptr;
};

}  // namespace client
