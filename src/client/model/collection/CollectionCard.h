#pragma once

#include "client/model/item/Card.h"

namespace client {

// A general as the collection book shows him.
class CollectionCard : public Card {
public:
  using State = proto::CardPicture::State;
  using Card::Card;

  State getState() const { return _state; }
  void setState(State state) { _state = state; }

private:
  State _state = proto::CardPicture::NotMeeted;
};

}  // namespace client
