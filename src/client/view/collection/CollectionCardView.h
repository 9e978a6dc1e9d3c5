#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace client {

class CollectionCard;

// One general of the collection book: his head, faint while only met and a question mark while unknown,
// over his name. Other screens draw card faces with it too.
class CollectionCardView : public engine::Node {
public:
  explicit CollectionCardView(std::shared_ptr<CollectionCard> card);

  const std::shared_ptr<CollectionCard>& getData() const { return _card; }
  engine::Label& getNameLabel() const { return *_name; }

private:
  std::shared_ptr<CollectionCard> _card;
  engine::Label* _name = nullptr;
};

}  // namespace client
