#include "client/model/account/Account.h"
#include "client/model/account/AccountProviders.h"
#include "client/model/package/Package.h"
#include "client/model/system/AccountBinding.h"
#include "client/model/system/AwardCode.h"
#include "client/model/system/WechatShare.h"
#include "protocol/login.pb.h"
#include "protocol/system.pb.h"
#include "shell/account/UserLogin.h"
#include "shell/http/MemoryHttp.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;

class SystemRequests : public support::ModelTest {
protected:
  SystemRequests() { logIn(); }
};

// The spinner shows from the send to the reply, whatever its word, and every listener hears the reply in
// the order it connected.
TEST_F(SystemRequests, AGiftCodeReplyReleasesTheSpinnerAndReachesEveryListener) {
  std::vector<std::string> heard;
  awardCode().redeemed().connect(this, [&](const AwardCode::Reply&) { heard.push_back("first"); });
  awardCode().redeemed().connect(
      this, [&](const AwardCode::Reply& reply) { heard.push_back(AwardCode::textOf(reply)); });

  awardCode().redeem("");
  EXPECT_TRUE(takeSent<proto::AwardCodeC2S>().empty());
  EXPECT_FALSE(prompts.isLoading);

  for (const char* word : {"NOT_FOUND_CODE", "NO_ERROR_CODE"}) {
    awardCode().redeem("WELCOME");
    EXPECT_EQ(takeSent<proto::AwardCodeC2S>().at(0).code(), "WELCOME");
    EXPECT_TRUE(prompts.isLoading);
    receive<proto::AwardCodeResultS2C>(std::string("error: ") + word);
    EXPECT_FALSE(prompts.isLoading) << word;
  }
  EXPECT_THAT(heard, ElementsAre("first", _tr("active_code_error"), "first", _tr("exchange_success")));
}

// A late reply of an older request leaves the spinner of a newer one alone.
TEST_F(SystemRequests, OnlyTheNewestHoldTakesTheSpinnerAway) {
  const int older = prompts.holdSpinner();
  const int newer = prompts.holdSpinner();
  prompts.releaseSpinner(older);
  EXPECT_TRUE(prompts.isLoading);
  prompts.releaseSpinner(newer);
  EXPECT_FALSE(prompts.isLoading);
}

// The listeners of a successful reply find the client brought up to date already.
TEST_F(SystemRequests, ASharePaysBeforeItsListenersHear) {
  bool hadTheItem = false;
  wechatShare().reported().connect(this,
                                   [&] { hadTheItem = package().getPropsByConfigId(20801002) != nullptr; });
  wechatShare().reportShared();
  receive<proto::ReqWechatShareResult>(
      "state: FistShare client_sync { item { action: Add object { id: 1 type_id: 20801002 count: 3 } } }");
  EXPECT_TRUE(hadTheItem);
  EXPECT_FALSE(prompts.isLoading);
}

// The account centre's answers take away only the spinner of the form they answer, not one that somebody
// has shown since, and whatever the answer.
TEST_F(SystemRequests, AnAccountCentreAnswerReleasesOnlyItsOwnSpinner) {
  shell::MemoryHttp http;
  shell::UserLogin centre;
  auto& providers = AccountProviders::Instance();

  providers.logIn("liubei@shu.test", "taoyuan");
  EXPECT_TRUE(prompts.isLoading);
  http.deliver();  // No centre: a network error.
  EXPECT_FALSE(prompts.isLoading);

  providers.bind("guanyu@shu.test", "qinglong");
  const int newer = prompts.holdSpinner();
  http.deliver();
  EXPECT_TRUE(prompts.isLoading);
  prompts.releaseSpinner(newer);
  EXPECT_FALSE(prompts.isLoading);
}

TEST_F(SystemRequests, BindingSendsThePasswordOnlyOnceTheNameIsTaken) {
  std::vector<bool> finished;
  accountBinding().finished().connect(this,
                                      [&](const std::string&, bool isBound) { finished.push_back(isBound); });

  accountBinding().bind("liubei@shu.test", "taoyuan");
  EXPECT_EQ(takeSent<proto::PlayerChangeUserName>().at(0).name(), "liubei@shu.test");
  receive<proto::PlayerChangeUserNameResult>("state: NameConflictWithOther");
  EXPECT_TRUE(takeSent<proto::PlayerChangePassward>().empty());
  EXPECT_EQ(prompts.alerts.back().text, _tr("login_error_msg_name_taken"));

  accountBinding().bind("liubei@shu.test", "taoyuan");
  receive<proto::PlayerChangeUserNameResult>("state: Ok");
  EXPECT_EQ(takeSent<proto::PlayerChangePassward>().at(0).passward(), "taoyuan");
  EXPECT_TRUE(prompts.isLoading);
  receive<proto::PlayerChangePasswardResult>("state: Ok");
  EXPECT_FALSE(prompts.isLoading);
  EXPECT_EQ(gameData().getCurrentAccount().getCentreName(), "liubei@shu.test");
  EXPECT_THAT(finished, ElementsAre(false, true));
}

}  // namespace
}  // namespace client
