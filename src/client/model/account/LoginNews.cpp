/*
 * Fetches the login notices over HTTP, parses their JSON into pages and emits the result to
 * listeners. A waiting flag ties request and answer together: giving up clears it, and an answer
 * that comes later is dropped.
 */
#include "client/model/account/LoginNews.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "client/common/NumberHelp.h"
#include "client/config/GameInitConfig.h"
#include "client/model/Prompts.h"
#include "shell/http/Http.h"

namespace client {
namespace {

using Json = nlohmann::json;

std::string textOf(const Json& record, const char* key) {
  if (!record.contains(key)) return {};
  const Json& value = record[key];
  // Numbers become text too, so 2 and "2" read alike; other kinds of value give an empty text.
  return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
}

bool hasList(const Json& record, const char* key) { return record.contains(key) && record[key].is_array(); }

NewsPage pageOf(const Json& record) {
  const double type = std::round(NumberHelp::toNumber(textOf(record, "type")));
  // The range is checked before the cast, which is undefined for a double that does not fit an
  // int. NaN fails the comparison as well and gives 0.
  NewsPage page{.type = std::abs(type) <= INT_MAX ? static_cast<int>(type) : 0};
  if (!hasList(record, "notice")) return page;
  for (const Json& item : record["notice"]) {
    page.notice.push_back({textOf(item, "title"), textOf(item, "state"), textOf(item, "content")});
  }
  return page;
}

}  // namespace

std::optional<std::vector<NewsPage>> parseLoginNews(const std::string& json) {
  // With exceptions off, malformed text gives a discarded value, which has no list and so ends as
  // nullopt. An empty list gives an empty vector instead.
  const Json document = Json::parse(json, nullptr, false);
  if (!hasList(document, "login_notice")) return std::nullopt;
  std::vector<NewsPage> pages;
  for (const Json& record : document["login_notice"]) pages.push_back(pageOf(record));
  return pages;
}

void LoginNotices::fetch(double seconds) {
  _isWaiting = true;
  prompts().releaseSpinner(std::exchange(_spinner, prompts().holdSpinner()));
  shell::Http::Instance().get(settings().LOGIN_NOTICE_URL, seconds, {this, &LoginNotices::onAnswer});
}

void LoginNotices::giveUp() {
  _isWaiting = false;
  prompts().releaseSpinner(std::exchange(_spinner, 0));
}

void LoginNotices::onAnswer(const shell::HttpResponse& answer) {
  // Flag and spinner are cleared before the emit, so a listener may start another fetch from
  // within it.
  if (!std::exchange(_isWaiting, false)) return;
  prompts().releaseSpinner(std::exchange(_spinner, 0));
  _answered.emit(answer.isOk() ? parseLoginNews(answer.body) : std::nullopt);
}

}  // namespace client
