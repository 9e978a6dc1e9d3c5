#pragma once

#include "base/Callback.h"
#include "client/view/component/BaseView.h"

namespace client {

// A page of the story that one tap closes. It hands over only then, never when somebody else removes it.
class StoryCard : public BaseView {
protected:
  enum class Leaving { AtOnce, Shrinking };

  StoryCard(std::string name, Leaving leaving, base::Callback<void()> onClosed);

  void popIn();

private:
  void onTap();
  void leave();

  Leaving _leaving;
  base::Callback<void()> _onClosed;
  bool _touchEnabled = true;
  // Lying on the screen, it keeps the ticker's strip from running across it.
  std::shared_ptr<void> _tickerCover;
};

}  // namespace client
