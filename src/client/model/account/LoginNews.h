#pragma once

#include <optional>
#include <string>
#include <vector>

namespace client {

struct NewsItem {
  std::string title;
  std::string state;    // "new" and "hot" earn a badge.
  std::string content;  // In markup.
};

// The news of one category.
struct NewsPage {
  int type = 0;  // A row of `system_notice`.
  std::vector<NewsItem> notice;
};

// The pages of the notice board's document; nothing when it is not such a document.
std::optional<std::vector<NewsPage>> parseLoginNews(const std::string& json);

}  // namespace client
