/*
 * Turns HTTP requests into calls on the account centre and the order desk, and their results into
 * a status code with JSON. A post goes either to `takeOrder` or, through a table keyed by path, to
 * one of the small functions that unpack the form. Those functions do no error handling: they
 * throw, and `post` turns each kind of exception into an answer. A refusal by the account centre
 * is therefore still a 200, with its reason in the `status` field.
 */
#include "standin/centre/WebSite.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/Log.h"
#include "standin/centre/AccountCentre.h"
#include "standin/recharge/OrderDesk.h"

namespace standin {
namespace {

using Json = nlohmann::json;
using Operation = Json (*)(AccountCentre&, const Json&, const std::string& peer);

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kUnprocessable = 422;
constexpr int kServerError = 500;

// With the prefix "new_" it reads "new_name" and "new_password", so that one form can carry two
// accounts, as `bindAccount` needs. A missing field throws, and `post` answers 400.
AccountCentre::Account accountIn(const Json& form, const std::string& prefix = "") {
  return {form.at(prefix + "name"), form.at(prefix + "password")};
}

Json logIn(AccountCentre& centre, const Json& form, const std::string&) {
  return {{"ticket", centre.logIn(accountIn(form))}};
}

Json signUp(AccountCentre& centre, const Json& form, const std::string& peer) {
  return {{"ticket", centre.signUp(accountIn(form), peer)}};
}

Json getUser(AccountCentre& centre, const Json& form, const std::string&) {
  const auto pass = centre.redeem(form.at("ticket"));
  return {
      {"user", pass.user}, {"password", pass.key}, {"channel", AccountCentre::kChannel}, {"sign", pass.sign}};
}

Json createTemporary(AccountCentre& centre, const Json&, const std::string& peer) {
  const auto account = centre.createTemporary(peer);
  return {{"user", account.name}, {"password", account.password}};
}

Json bindAccount(AccountCentre& centre, const Json& form, const std::string&) {
  centre.bind(accountIn(form), accountIn(form, "new_"));
  return Json::object();
}

// All share one signature, so an operation that has no use for the form or the peer leaves that
// parameter unnamed.
const std::map<std::string, Operation> kOperations = {{"/account/login", logIn},
                                                      {"/account/register", signUp},
                                                      {"/account/user", getUser},
                                                      {"/account/temporary", createTemporary},
                                                      {"/account/bind", bindAccount}};

// A whole number within the type's range, or nothing: the library would turn a number that does not fit,
// such as 1e22 or 2^32 + 1, into another number.
template <class Number>
std::optional<Number> wholeNumber(const Json& form, const char* key) {
  // A form that is no object finds nothing here either. A number written with a fraction, such as
  // 5.0, is not an integer to the library and is turned down.
  const auto value = form.find(key);
  if (value == form.end() || !value->is_number_integer()) return std::nullopt;
  // The parser keeps a number without a minus sign as unsigned. It is compared as such, because
  // 2^63 read as an int64_t would turn negative. For an int, 4294967297 is above 2147483647 and
  // gives nothing.
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<Number>::max())) return std::nullopt;
    return static_cast<Number>(number);
  }
  const auto number = value->get<int64_t>();
  if (number < std::numeric_limits<Number>::min() || number > std::numeric_limits<Number>::max())
    return std::nullopt;
  return static_cast<Number>(number);
}

}  // namespace

WebSite::Answer WebSite::get(const std::string& path) const {
  return path == std::string("/") + kNewsFile ? Answer{kOk, _news} : Answer{kNotFound};
}

WebSite::Answer WebSite::post(const std::string& path, const std::string& json,
                              const std::string& peer) const {
  // Without an order desk the path falls through to the table, which does not list it, and the
  // answer is 404.
  if (path == kOrderPath && _orders) return takeOrder(json);
  const auto operation = kOperations.find(path);
  if (operation == kOperations.end()) return {kNotFound};
  try {
    Json answer = operation->second(_centre, Json::parse(json), peer);
    // Each operation returns an object, so the status is added beside its fields; `bindAccount`
    // returns an empty one for this.
    answer["status"] = "success";
    return {kOk, answer.dump()};
  } catch (const AccountCentre::Refusal& refusal) {
    return {kOk, Json{{"status", refusal.what()}}.dump()};
  } catch (const Json::exception&) {
    // Not logged: its text quotes the form, which holds passwords.
    return {kBadRequest};
  } catch (const std::exception& error) {
    base::log::error("{} failed: {}", path, error.what());
    return {kServerError};
  }
}

// The desktop has no store of its own: a purchase is taken as paid, and the game credits it as the platform's
// confirmation would. It is acknowledged only once it is stored.
WebSite::Answer WebSite::takeOrder(const std::string& json) const {
  try {
    const Json form = Json::parse(json);
    const auto player = wholeNumber<int64_t>(form, "player");
    const auto goods = wholeNumber<int>(form, "goods");
    if (!player || !goods) return {kBadRequest, Json{{"status", "invalid_order"}}.dump()};
    using Verdict = OrderDesk::Verdict;
    // Channel and server may be left out and are then empty, but one that is present and not text
    // throws, which ends as "invalid_order" below.
    switch (_orders->take({.playerId = *player,
                           .goodsId = *goods,
                           .channel = form.value("channel", ""),
                           .serverId = form.value("server", "")})) {
      case Verdict::Taken: return {kOk, Json{{"status", "success"}}.dump()};
      case Verdict::UnknownGoods: return {kUnprocessable, Json{{"status", "unknown_goods"}}.dump()};
      case Verdict::UnknownPlayer: return {kUnprocessable, Json{{"status", "unknown_player"}}.dump()};
    }
    // Reached only by a verdict that the switch does not name; a new one needs its own case above.
    return {kServerError};
  } catch (const Json::exception&) {
    return {kBadRequest, Json{{"status", "invalid_order"}}.dump()};
  } catch (const std::exception& error) {
    base::log::error("{} failed: {}", kOrderPath, error.what());
    return {kServerError};
  }
}

}  // namespace standin
