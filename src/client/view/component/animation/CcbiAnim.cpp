#include "client/view/component/animation/CcbiAnim.h"

#include "client/helper/ccbHelper.h"

namespace client {

CcbiAnim::CcbiAnim(const std::string& file, const std::string& ownerName)
    : _layout(addChild(ccbHelper::load(file, ccbRegisterPkg(*this, ownerName)))),
      _duration(_layout->timelines().runningDuration()) {}

}  // namespace client
