#pragma once

#include "client/controller/Screen.h"
#include "client/model/Routes.h"
#include "client/view/talent/TalentView.h"

namespace client {

// Shows the talent trees and the bank. The level-ups, the bank and the collection are the view's and the
// talent model's.
using TalentController = ScreenController<TalentView, route::Talent>;

}  // namespace client
