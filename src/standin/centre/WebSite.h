#pragma once

#include <string>

namespace standin {

class AccountCentre;

// What the server says over HTTP: the notice page and the account centre's operations. Safe on any thread.
class WebSite {
public:
  // The notice page's file among the game's content.
  static constexpr char kNewsFile[] = "notice/news.json";

  struct Answer {
    int status = 200;
    std::string json;
  };

  WebSite(AccountCentre& centre, std::string news) : _centre(centre), _news(std::move(news)) {}

  Answer get(const std::string& path) const;
  Answer post(const std::string& path, const std::string& json) const;

private:
  AccountCentre& _centre;
  std::string _news;
};

}  // namespace standin
