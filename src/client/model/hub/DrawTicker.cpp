#include "client/model/hub/DrawTicker.h"

#include "base/Date.h"
#include "base/DeviceTime.h"
#include "base/Saturating.h"
#include "protocol/draw.pb.h"

namespace client {

void DrawTicker::update(const proto::AskForDrawTenCardInformationResult& result) {
  _key = result.key();
  _draws.clear();
  for (const auto& draw : result.card()) {
    const int64_t time = draw.draw_action_time();
    // The time comes from the server: a wild one must not overflow.
    const auto date =
        base::Date::fromSeconds(base::saturatedSum(time, base::DeviceTime::Instance().zoneShift(time)));
    _draws.push_back({draw.nick_name(), draw.card_config_id(), date.toString()});
  }
}

}  // namespace client
