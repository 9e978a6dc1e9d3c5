#pragma once

#include "client/view/component/animation/Animation.h"
#include "engine/layout/Layout.h"

namespace client {

// A layout that animates by itself. Its named nodes are `layout().get<T>(name)`.
class CcbiAnim : public Animation {
public:
  CcbiAnim(const std::string& file, const std::string& ownerName);

  engine::Layout& layout() const { return *_layout; }
  // That of the timeline which the layout starts by itself.
  double getDuration() const { return _duration; }

  void play() override {}
  void play(const std::string& timeline) { _layout->timelines().play(timeline); }
  // Answers the timelines' calls of that name.
  void setCallBack(const std::string& name, const base::Callback<void()>& callback) {
    _layout->timelines().setCallback(name, callback);
  }

private:
  engine::Layout* _layout;
  double _duration;
};

}  // namespace client
