/*
 * Loads the layout before asking for its duration, which relies on _layout being declared ahead of
 * _duration.
 */
#include "client/view/component/animation/CcbiAnim.h"

#include "engine/layout/Layouts.h"

namespace client {

CcbiAnim::CcbiAnim(const std::string& file, const std::string& ownerName)
    : _layout(addChild(engine::Layouts::Instance().load(file, engine::LayoutBinding(*this, ownerName)))),
      _duration(_layout->timelines().runningDuration()) {}

}  // namespace client
