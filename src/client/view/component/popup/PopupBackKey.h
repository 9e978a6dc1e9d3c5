#pragma once

namespace engine {
class Button;
}

namespace client {

// What lies over a screen and answers the back key before the screen does: a popup or a dialog.
class ClosesByBackKey {
public:
  // As escape over a desktop's dialog: it ends as its close button, or else a touch beside it, ends it. One
  // that neither ends, as a question that waits for its answer, stays. Gives whether it is ending.
  virtual bool closeByBackKey() = 0;

protected:
  ~ClosesByBackKey() = default;
};

// The back key over what is open on the screen: the topmost popup or dialog closes by `closeByBackKey`, and
// nothing closes while a step of the guide shows. Gives false when nothing is open, for the screen to do its
// own, as the city asks whether to quit.
bool closeTopPopupByBackKey();

// Its close button, pressed for the back key as a tap that ended on it.
void pressForBackKey(engine::Button& close);

}  // namespace client
