#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Weak.h"

namespace engine {
class Layout;
class Node;
}  // namespace engine

namespace client {

class BaseView;

// The Gash+ choice's option list: an area or a payment method, picked from a board over a dimmed screen.
// It has no close button and its mask swallows every other touch, so it ends only by a choice, after
// `chosen` has been told the row (from 0). The board takes touches one step above the mask.
struct PayOptionList {
  int tag;
  int maskPriority;
};
base::Weak<engine::Node> openPayOptionList(BaseView& owner, PayOptionList where,
                                           std::vector<std::string> options,
                                           base::Callback<void(int)> chosen);

// A channel panel without the area and method rows, its background only as tall as the channel row.
void trimChannelPanel(engine::Layout& panel, float channelRowHeight);

}  // namespace client
