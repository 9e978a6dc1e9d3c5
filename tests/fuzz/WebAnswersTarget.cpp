// What the game reads from the web: the account centre's answers to each of its requests, and the notice
// site's document, whose news the board shows as markup.
#include "client/model/account/LoginNews.h"
#include "engine/text/Markup.h"
#include "fuzz/Content.h"
#include "fuzz/Targets.h"
#include "shell/account/UserLogin.h"
#include "shell/http/MemoryHttp.h"

TRELVONIC_FUZZ_TARGET("web-answers") {
  if (input.size() < 2) return;
  // The first byte picks the request, the second the answer's status; the rest is its body.
  const int request = static_cast<unsigned char>(input[0]) % 5;
  constexpr int kStatuses[] = {200, 200, 200, 404, 500, 0};
  const int status = kStatuses[static_cast<unsigned char>(input[1]) % std::size(kStatuses)];
  const std::string body(input.substr(2));

  shell::MemoryHttp http;
  http.server = [&](const shell::HttpRequest&) { return shell::HttpResponse{status, body}; };
  base::Owner owner;
  std::optional<shell::UserLogin::Answer> answer;
  shell::UserLogin centre;
  centre.registerScriptHandler({&owner, [&](const shell::UserLogin::Answer& got) { answer = got; }});
  switch (request) {
    case 0: centre.login("lord1@example.com", "open-sesame-1"); break;
    case 1: centre.registe("lord1@example.com", "open-sesame-1"); break;
    case 2: centre.getUser("ticket"); break;
    case 3: centre.fastCreateUser(); break;
    default: centre.bindAccount("guest@guest.trelvonic.test", "x", "lord1@example.com", "open-sesame-1");
  }
  http.deliver();
  if (!answer) fuzz::fail("the centre's answer reached nobody");
  if (answer->status.empty()) fuzz::fail("an answer without a status");
  if (!answer->isSuccess() && answer->message != answer->status)
    fuzz::fail("a failure carries more than its word");

  if (status != 200) return;
  for (const auto& page : client::parseLoginNews(body).value_or(std::vector<client::NewsPage>{})) {
    for (const auto& item : page.notice) {
      engine::parseMarkup(item.content);
      engine::plainText(item.title);
    }
  }
}

// The notice site's document as the build packs it, for the first request and a 200.
TRELVONIC_FUZZ_SEEDS("web-answers") {
  return {{"news", std::string(2, '\0') + fuzz::packed("notice/news.json")}};
}
