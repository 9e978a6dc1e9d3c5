#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "protocol/connection.pb.h"
#include "protocol/login.pb.h"
#include "schema/Messages.h"
#include "shell/account/UserLogin.h"
#include "shell/http/SocketHttp.h"
#include "shell/net/TcpTransport.h"
#include "support/base/Folders.h"
#include "support/standin/StandinProcess.h"

namespace {

using namespace std::chrono_literals;
using Answer = shell::UserLogin::Answer;

template <class Test>
void waitUntil(Test isDone) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!isDone()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("nothing came");
    std::this_thread::sleep_for(2ms);
  }
}

struct StandinProgram : testing::Test, base::Owner {
  template <class M>
  M await(shell::LinkId link) {
    M message;
    waitUntil([&] {
      const auto event = transport.poll();
      return event && event->link == link && event->frame.messageId == schema::PbMsgId<M> &&
             message.ParseFromString(event->frame.body);
    });
    return message;
  }

  shell::LinkId logIn(int port, const Answer& pass) {
    proto::Login login;
    login.set_property(login.Force);
    login.set_name(pass.user);
    login.set_key(pass.password);
    login.set_sign(pass.sign);
    const auto link = transport.open({"127.0.0.1", port});
    waitUntil([&] {
      const auto event = transport.poll();
      return event && event->link == link;
    });
    transport.send(link, {schema::PbMsgId<proto::Login>, 0, login.SerializeAsString()});
    return link;
  }

  Answer signUp(const std::string& site) {
    shell::UserLogin centre({.url = site + "/account"});
    std::optional<Answer> answer;
    centre.registerScriptHandler({this, [&](const Answer& arrived) { answer = arrived; }});
    centre.registe("a@b.cn", "secret");
    waitUntil([&] { return http.deliver(), answer.has_value(); });
    centre.getUser(std::exchange(answer, std::nullopt)->message);
    waitUntil([&] { return http.deliver(), answer.has_value(); });
    return *answer;
  }

  support::TempFolder folder;
  shell::SocketHttp http;
  shell::TcpTransport transport;
};

TEST_F(StandinProgram, ServesOverRealSocketsAndEndsCleanly) {
  support::StandinProcess server(folder.path(), {"--clock", "2026-03-02 10:00"});
  std::string news;
  http.get(server.site() + "/notice/news.json", 8,
           {this, [&](const shell::HttpResponse& page) { news = page.body; }});
  const Answer pass = signUp(server.site());
  waitUntil([&] { return http.deliver(), !news.empty(); });
  EXPECT_THAT(news, testing::HasSubstr("login_notice"));

  const int port =
      await<proto::ValidGateServerInformation>(transport.open({"127.0.0.1", server.gatePort()})).port();
  const auto first = logIn(port, pass);
  const int64_t player = await<proto::LoginResult>(first).player_id();
  EXPECT_NEAR(await<proto::SyncTime>(first).receive_message_time(), 1772416800, 120);
  logIn(port, pass);
  await<proto::ForceOffline>(first);
  EXPECT_TRUE(server.stop());

  support::StandinProcess again(folder.path());
  EXPECT_EQ(await<proto::LoginResult>(logIn(again.gamePort(), pass)).player_id(), player);
}

}  // namespace
