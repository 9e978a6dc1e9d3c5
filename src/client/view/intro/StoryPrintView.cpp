#include "client/view/intro/StoryPrintView.h"

namespace client {

StoryPrintView::StoryPrintView(std::string, bool) : BaseView("StoryPrintView") {}

}  // namespace client
