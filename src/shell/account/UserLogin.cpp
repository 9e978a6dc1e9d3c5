#include "shell/account/UserLogin.h"

#include <nlohmann/json.hpp>

#include "shell/http/Http.h"

namespace shell {
namespace {

using Json = nlohmann::json;

// Far beyond any ticket, name, password or sign that the centre gives: an answer that holds a longer one
// makes no sense, and none of it is kept.
constexpr size_t kLongestField = 1024;

UserLogin::Answer read(const HttpResponse& response) {
  const Json body = Json::parse(response.body, nullptr, false);
  bool isAbsurd = false;
  const auto text = [&](const char* key) {
    const auto value = body.find(key);
    if (value == body.end() || !value->is_string()) return std::string();
    isAbsurd = isAbsurd || value->get_ref<const std::string&>().size() > kLongestField;
    return value->get<std::string>();
  };
  const std::string status =
      response.isOk() && !text("status").empty() ? text("status") : UserLogin::kNetworkError;
  if (status != UserLogin::kSuccess) return {status, status};
  UserLogin::Answer answer{status,           text("ticket"),  text("user"),
                           text("password"), text("channel"), text("sign")};
  if (isAbsurd) return {UserLogin::kNetworkError, UserLogin::kNetworkError};
  return answer;
}

}  // namespace

void UserLogin::login(const std::string& name, const std::string& password) {
  post("login", {{"name", name}, {"password", password}});
}

void UserLogin::registe(const std::string& name, const std::string& password) {
  post("register", {{"name", name}, {"password", password}});
}

void UserLogin::getUser(const std::string& ticket) { post("user", {{"ticket", ticket}}); }

void UserLogin::fastCreateUser() { post("temporary", {}); }

void UserLogin::bindAccount(const std::string& oldName, const std::string& oldPassword,
                            const std::string& newName, const std::string& newPassword) {
  post("bind",
       {{"name", oldName}, {"password", oldPassword}, {"new_name", newName}, {"new_password", newPassword}});
}

void UserLogin::gameExit() const {
  if (_settings.exit) _settings.exit();
}

// An answer goes to the receiver that was set for its request, so a late one cannot be taken for another's.
void UserLogin::post(const std::string& operation, const std::map<std::string, std::string>& form) {
  HttpRequest request{_settings.url + "/" + operation};
  request.json = Json(form).dump(-1, ' ', false, Json::error_handler_t::replace);
  Http::Instance().send(std::move(request), {this, [receiver = _receiver](const HttpResponse& response) {
                                               receiver(read(response));
                                             }});
}

}  // namespace shell
