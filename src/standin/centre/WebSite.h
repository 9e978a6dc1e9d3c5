#pragma once

#include <string>

namespace standin {

class AccountCentre;
class OrderDesk;

// What the server says over HTTP: the notice page, the account centre's operations and the desktop store's
// orders. Safe on any thread.
class WebSite {
public:
  // The notice page's file among the game's content.
  static constexpr char kNewsFile[] = "notice/news.json";

  struct Answer {
    int status = 200;
    std::string json;
  };

  // The path at which the desktop's store hands in a purchase that the player has made.
  static constexpr char kOrderPath[] = "/pay/order";

  WebSite(AccountCentre& centre, std::string news, OrderDesk* orders = nullptr)
      : _centre(centre), _news(std::move(news)), _orders(orders) {}

  Answer get(const std::string& path) const;
  // `peer` is the address that the request came from; empty for one of the server's own process.
  Answer post(const std::string& path, const std::string& json, const std::string& peer = "") const;

private:
  Answer takeOrder(const std::string& json) const;

  AccountCentre& _centre;
  std::string _news;
  OrderDesk* _orders;
};

}  // namespace standin
