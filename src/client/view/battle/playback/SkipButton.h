#pragma once

#include "base/Weak.h"
#include "client/view/battle/playback/SkipRules.h"
#include "engine/scene/Node.h"

namespace engine {
class TextNode;
}

namespace client {

// Ends a replay early. While the player may not, it is grey and says what would allow it.
class SkipButton : public engine::Node {
public:
  explicit SkipButton(Battle& battle);

  void allow();

private:
  void countDown();
  void skip();
  void explain();

  base::Weak<Battle> _battle;
  engine::Node* _button = nullptr;
  engine::Node* _greyButton = nullptr;
  engine::TextNode* _secondsLeft = nullptr;
  int _waited = 0;
};

}  // namespace client
