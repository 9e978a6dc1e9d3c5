#pragma once

#include "client/view/component/BaseView.h"

namespace client {

// A page of the story, printed character by character. It leads into the first battle, or else to the
// nickname.
class StoryPrintView : public BaseView {
public:
  StoryPrintView(std::string text, bool isEnterBattle);
};

}  // namespace client
