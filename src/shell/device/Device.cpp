/*
 * Turns a purchase into a JSON order, posts it to the order desk, and logs an answer that is not a
 * 200.
 */
#include "shell/device/Device.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "shell/http/Http.h"

namespace shell {

void Device::c_pay_item(const Purchase& purchase) {
  if (orderUrl.empty()) return;
  const nlohmann::json order = {
      {"goods", purchase.goodsId},   {"player", purchase.playerId}, {"payment_code", purchase.paymentCode},
      {"server", purchase.serverId}, {"channel", purchase.channel}, {"parameters", purchase.parameters}};
  HttpRequest request{orderUrl};
  // With `replace`, invalid UTF-8 in a field becomes a replacement character; the default handler
  // would throw here.
  request.json = order.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The game server tells the outcome; the desk's answer only says whether it took the order.
  Http::Instance().send(std::move(request), {this, [](const HttpResponse& answer) {
                                               // This also covers status 0, when no answer came at
                                               // all.
                                               if (!answer.isOk())
                                                 base::log::warning("the order desk answered {}",
                                                                    answer.status);
                                             }});
}

}  // namespace shell
