#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Service.h"
#include "base/Signal.h"

namespace shell {
struct HttpResponse;
}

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

// The notice board's document, fetched from the notice server each time the title shows it. The spinner
// shows until the answer is in or the board gives up.
class LoginNotices : public base::Service<LoginNotices>, public base::Owner {
public:
  using Pages = std::optional<std::vector<NewsPage>>;

  // Waits at most `seconds` for the server.
  void fetch(double seconds);
  // A later answer is not heard.
  void giveUp();

  // The pages, or nothing when the server failed or sent something else.
  base::Signal<const Pages&>& answered() { return _answered; }

private:
  void onAnswer(const shell::HttpResponse& answer);

  bool _isWaiting = false;
  int _spinner = 0;
  base::Signal<const Pages&> _answered;
};

inline LoginNotices& loginNotices() { return LoginNotices::Instance(); }

}  // namespace client
