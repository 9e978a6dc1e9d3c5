/*
 * Sends requests from SocketHttp to an httplib server on loopback and checks that answers, error
 * statuses, time-outs and an unsupported scheme all reach the receiver.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <semaphore>

#include "shell/http/SocketHttp.h"

namespace {

using namespace std::chrono_literals;
using testing::FieldsAre;

TEST(ShellHttp, AnswersFailuresAndTimeOutsReachTheReceiver) {
  std::binary_semaphore release(0);
  httplib::Server server;
  server.Get("/news", [](const auto&, auto& answer) { answer.set_content("今日无事", "text/plain"); });
  server.Post("/echo",
              [](const auto& request, auto& answer) { answer.set_content(request.body, "text/plain"); });
  // Holds its answer until the test releases it, so the client's 0.1 seconds run out first.
  server.Get("/slow", [&](const auto&, auto&) { release.acquire(); });
  const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  const std::jthread serving([&] { server.listen_after_bind(); });

  shell::SocketHttp http;
  base::Owner owner;
  const auto fetch = [&](shell::HttpRequest request) {
    std::optional<shell::HttpResponse> answer;
    http.send(std::move(request), {&owner, [&](const shell::HttpResponse& response) { answer = response; }});
    // The receiver is called from deliver, so it is called again and again until the answer is
    // there.
    for (; !answer; std::this_thread::sleep_for(1ms)) http.deliver();
    return *answer;
  };

  EXPECT_THAT(fetch({host + "/news", 30}), FieldsAre(200, "今日无事"));
  EXPECT_THAT(fetch({host + "/echo", 30, "{}"}), FieldsAre(200, "{}"));
  EXPECT_EQ(fetch({host + "/missing", 30}).status, 404);
  // Status 0 stands for no answer at all.
  EXPECT_EQ(fetch({host + "/slow", 0.1}).status, 0);
  EXPECT_EQ(fetch({"gopher://127.0.0.1/"}).status, 0);
  // Must come before the stop, or the waiting handler would keep the server's thread from ending.
  release.release();
  server.stop();
}

}  // namespace
