/*
 * Checks the talent model: level-ups of talents and of the bank through their timers, the red dot,
 * the points that pile up, and the replies of the server. The fixture lays out two small talent
 * trees, restarts the client so that they are read, and connects listeners that write each event
 * down as a short text. A test logs in with a record, lets time pass through heardWithin() and
 * compares the texts in order. A level-up is first announced as rising, then as due once its time
 * has run out, and as confirmed when the server's record no longer has it rising.
 */
#include "client/model/talent/Talent.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/model/talent/TalentItem.h"
#include "client/model/talent/TalentReadiness.h"
#include "config/talent.pb.h"
#include "protocol/talent.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Seconds to let pass after a login or sync before the due and confirmed events are heard; they
// come from a timer and not from within the call.
constexpr double kDispatch = 0.2;

// Talent 1 (levels 11 to 13) is free to start with; talent 2 (21, 22) needs it at level 2 and 10 points
// spent.
class TalentModel : public support::ModelTest {
protected:
  // The tables are filled before restart(), which makes the client read them, and the listeners
  // are connected after it. Level 11 costs 10 points and 100 coins and needs player level 30,
  // which the red dot cases below vary one at a time.
  TalentModel() {
    clearTable<cfg::TalentConfig>();
    clearTable<cfg::Talent_initial_idConfig>();
    putLevel("id: 11 talent_root: 1 level: 1 next_id: 12 talent_point: 10 cost: 100 player_level: 30");
    putLevel("id: 12 talent_root: 1 level: 2 next_id: 13 talent_point: 500");
    putLevel("id: 13 talent_root: 1 level: 3");
    putLevel("id: 21 talent_root: 2 level: 1 next_id: 22 condition_talent: 12 total_talent_point: 10");
    putLevel("id: 22 talent_root: 2 level: 2");
    putRow<cfg::Talent_initial_idConfig>("id: 1 start_id: 11");
    putRow<cfg::Talent_initial_idConfig>("id: 2 start_id: 21");
    putRow<cfg::Bank_levelup_timeConfig>("id: 1 max_point: 100");
    putRow<cfg::Talent_initConfig>("id: 2 name: 'int_temp_max_cap' data: 20");
    putRow<cfg::Talent_initConfig>("id: 3 name: 'int_restore_talentcount' data: 2");
    putRow<cfg::Talent_initConfig>("id: 4 name: 'int_talent_restore_interval' data: 5");
    restart();

    Talent::SetEvent(
        &TalentEvents::TALENT_LEVELUP,
        [this](RisingTalents& rising) { note("rising {}", std::views::keys(rising)); }, this);
    Talent::SetEvent(
        &TalentEvents::BANK_LEVELUP, [this] { note("bank rising"); }, this);
    Talent::SetEvent(&TalentEvents::TALENT_LEVELUP_CAN_END, &TalentModel::onCanEnd, this);
  }

  // Adds the fields that all levels share. An id that is already there gets its row replaced, as
  // the broken chain at the end relies on.
  void putLevel(const std::string& fields) { putRow<cfg::TalentConfig>("type: 1 skill: 511101 " + fields); }
  static std::string recordSync(const std::string& record) {
    return "talent { needSync: true talent { " + record + " } }";
  }
  // Names the level being reached, while events name the level being left: rising(12, 3) is heard
  // as "rising [11]". Negative seconds put the end in the past, and the leading space lets the
  // text be appended to a record.
  static std::string rising(int toLevel, int seconds) {
    return fmt::format(" talent_up {{ talent_id: {} talent_up_time: {} }}", toLevel, kStartTime + seconds);
  }
  static std::string bankRising(int seconds) {
    return fmt::format(" bank_level_up_time: {}", kStartTime + seconds);
  }

  template <class... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    _heard.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
  // Both lists arrive in a single call, talents noted before the bank, so the two texts keep this
  // order when they end together. The marks are left in place here.
  void onCanEnd(EndedTalents& ended, BankLevelUp& bank) {
    for (const auto& [id, isConfirmed] : ended) note("{} {}", id, isConfirmed ? "confirmed" : "due");
    if (bank.status == BankStatus::BANK_LEVELUP_DONE) note("bank {}", bank.isConfirmed ? "confirmed" : "due");
  }
  // Moves the clock and empties the notes, so each call returns just what was heard since the last
  // one. With 0 it collects what was raised inside the calls before it.
  std::vector<std::string> heardWithin(double seconds) {
    advance(seconds);
    return std::exchange(_heard, {});
  }

private:
  std::vector<std::string> _heard;
};

TEST_F(TalentModel, ALevelUpRisesFallsDueAndIsConfirmedByTheServer) {
  logIn("talent { talent_list: 11 talent_bank: 1" + rising(12, 3) + "}");
  EXPECT_THAT(heardWithin(2), ElementsAre("rising [11]"));
  EXPECT_THAT(heardWithin(2), ElementsAre("11 due"));

  // 404 has no row and talent 21 is not rising; both are passed over and only the rise to 12 is
  // confirmed.
  receive<proto::TalentDataQueryResultS2C>("talent_up: [404, 21, 12] client {" +
                                           recordSync("talent_list: 12") + "}");
  EXPECT_THAT(heardWithin(kDispatch), ElementsAre("11 confirmed"));
  // Reaching level 12 counts the 10 points that level 11 cost as spent, which is what talent 2
  // asks for.
  EXPECT_EQ(player().getTalentItemsByRoot(1)->sum_talent_point_for_pre, 10);
}

TEST_F(TalentModel, ADueLevelUpCountsAsRisingAgainOnceAScreenHasTakenItsMark) {
  // Connected after onCanEnd, so the event is noted before this listener empties the list. The
  // list is passed by reference, and clearing it takes the mark from the model.
  Talent::SetEvent(
      &TalentEvents::TALENT_LEVELUP_CAN_END, [](EndedTalents& ended, BankLevelUp&) { ended.clear(); }, this);
  logIn("talent { talent_list: 11" + rising(12, -5) + "}");
  EXPECT_THAT(heardWithin(kDispatch), ElementsAre("11 due"));
  // With the mark gone, the record still holds the level-up, so the model announces it as rising
  // although its time ran out before the login.
  Talent::Instance().RecallTimer(true);
  EXPECT_THAT(heardWithin(0), ElementsAre("rising [11]"));
}

TEST_F(TalentModel, ABankThatRisesAtLoginFinishesWithATalentOfTheSameSecond) {
  logIn("talent { talent_list: 11 talent_bank: 1" + rising(12, 3) + bankRising(3) + "}");
  EXPECT_THAT(heardWithin(2), ElementsAre("bank rising", "rising [11]"));
  EXPECT_THAT(heardWithin(2), ElementsAre("11 due", "bank due"));

  // No talent_up is left in this record. That alone confirms talent 11, although the list still
  // shows level 11; the bank is confirmed by its move to level 2.
  sync(recordSync("talent_list: 11 talent_bank: 2 bank_level_up_time: 0"));
  EXPECT_THAT(heardWithin(kDispatch), ElementsAre("11 confirmed", "bank confirmed"));
}

// At double speed the timers have run 6 seconds after 3 real ones, past the 4 the level-up needs.
// Its end is judged by the server's clock, so it falls due only in the second step.
TEST_F(TalentModel, FastTimersDoNotEndALevelUpEarly) {
  logIn("talent { talent_list: 11" + rising(12, 4) + "}");
  engine::scheduler().setTimeScale(2);
  EXPECT_THAT(heardWithin(3), ElementsAre("rising [11]"));
  EXPECT_THAT(heardWithin(2), ElementsAre("11 due"));
}

// The second login no longer has the rise and shows a higher bank level, so both count as finished
// while the player was away. Player 2 must not be told of player 1's level-ups.
TEST_F(TalentModel, UnshownLevelUpsWaitForTheirOwnPlayerOnly) {
  logIn("talent { talent_list: 11 talent_bank: 1" + rising(12, 60) + "}");
  logIn("talent { talent_list: 11 talent_bank: 2 }");
  EXPECT_THAT(heardWithin(kDispatch), ElementsAre("11 confirmed", "bank confirmed"));

  logIn("id: 2 talent { talent_list: 11 talent_bank: 1 }");
  EXPECT_THAT(heardWithin(kDispatch), IsEmpty());
}

// The case with the second talent has 0 points, far from the 500 that level 12 costs, so the dot
// comes from talent 2 alone. One rising talent puts the dot out for all others, and levels without
// a next_id cannot light it.
TEST_F(TalentModel, TheRedDotNeedsATalentThatMeetsEveryCondition) {
  const struct {
    const char* why;
    std::string common, record;
    bool isLit;
  } cases[] = {
      {"all is met", "coin: 100", "talent_point: 10", true},
      {"coins", "coin: 99", "talent_point: 10", false},
      {"points", "", "talent_point: 9", false},
      {"level", "level: 29", "talent_point: 10", false},
      {"the second talent is unlocked", "", "talent_list: 12 talent_point: 0", true},
      {"the feature is closed", "level: 1", "talent_list: 12", false},
      {"another is rising", "", "talent_list: 12" + rising(13, 60), false},
      {"top levels", "", "talent_list: [13, 22] talent_point: 999", false},
  };
  for (const auto& [why, common, record, isLit] : cases) {
    logIn("common {" + common + "} talent {" + record + "}");
    EXPECT_EQ(Talent::Instance().hasAnyoneCanUpdate(), isLit) << why;
  }
}

TEST_F(TalentModel, ARefusedLevelUpNoLongerBlocksTheOthers) {
  logIn("talent { talent_point: 10 }");
  // Stands in for a request under way: the talent counts as updating, which blocks the others
  // until an answer comes.
  player().getTalentItemsByIDAlways(11)->timer = TalentItem::kAwaitingAnswer;
  EXPECT_THAT(IsAnyOneCanUpdate().Updating, ElementsAre(FieldsAre(11, -1, testing::_)));
  Talent::SetEvent(
      &TalentEvents::TALENT_BANK_CHANGED, [this] { note("dot {}", Talent::Instance().hasAnyoneCanUpdate()); },
      this);

  // The refusal carries a sync with 0 points. Had it been applied, level 11 could not be paid for
  // and the dot would be out; "dot true" shows that the 10 points remain and the wait has ended.
  receive<proto::TalentLevelUpResultS2C>("error: NEED_CONDITION_TALENT client {" +
                                         recordSync("talent_point: 0") + "}");
  EXPECT_THAT(prompts.takeToasts(), ElementsAre(_tr(Strings::ERROR_TALENT_NEED_CONDITION)));
  EXPECT_THAT(heardWithin(0), ElementsAre("dot true"));
}

// No screen listens: the model hears every talent reply, and each brings its record only once.
TEST_F(TalentModel, EveryReplyAppliesItsSyncOnceWithoutAScreen) {
  // Logs in before connecting, so the login's own record is not among the three notes.
  logIn("talent { talent_bank: 1 talent_point: 10 }");
  Talent::SetEvent(
      &TalentEvents::TALENT_BANK_CHANGED, [this] { note("record"); }, this);
  Talent::Instance().raiseTalent(11, false);
  EXPECT_EQ(takeSent<proto::TalentLevelUpC2S>().at(0).talent(), 11);
  EXPECT_FALSE(prompts.isLoading);
  receive<proto::TalentLevelUpResultS2C>("error: NO_ERROR_CODE client {" + recordSync("talent_point: 0") +
                                         "}");
  Talent::Instance().finishBankNow();
  EXPECT_EQ(takeSent<proto::TalentClearCDC2S>().at(0).type(), proto::TalentClearCDC2S::TALENT_BANK);
  receive<proto::TalentClearCDResultS2C>("error: NO_ERROR_CODE client {" + recordSync("talent_point: 3") +
                                         "}");
  Talent::Instance().askForRises();
  EXPECT_EQ(takeSent<proto::TalentDataQueryC2S>().size(), 1u);
  // This reply has no error word, and its record is applied all the same.
  receive<proto::TalentDataQueryResultS2C>("client {" + recordSync("talent_point: 4") + "}");
  EXPECT_THAT(heardWithin(0), ElementsAre("record", "record", "record"));
  EXPECT_EQ(player().getTalentBankPoints(), 4);
}

// The rows give 2 points in 5 seconds. After 8 seconds 18 has grown by 3.2 to 21 in whole points,
// shown as the cap of 20.
TEST_F(TalentModel, PointsPileUpToTheCapAndNeverShowBelowZero) {
  logIn(fmt::format("talent {{ talent_bank: 1 talent_product: 18 talent_product_time: {} }}", kStartTime));
  Talent::SetEvent(
      &TalentEvents::TALENT_PRODUCE_CHANGED, [this](int64_t shown) { note("{}", shown); }, this);
  EXPECT_THAT(heardWithin(2), ElementsAre("18"));
  EXPECT_THAT(heardWithin(6), ElementsAre(testing::_, "20", "20"));
  EXPECT_THAT(*Talent::getCurrentProduct(), FieldsAre(20, 21, true, false));

  setServerTime(20260610, 12);
  // The start now lies 4 seconds ahead, which gives -1.6, rounded down to -2. The raw value stays
  // negative, but 0 is shown.
  sync(recordSync(fmt::format("talent_product: 0 talent_product_time: {}", kStartTime + 4)));
  EXPECT_THAT(*Talent::getCurrentProduct(), FieldsAre(0, -2, false, false));
  EXPECT_THAT(heardWithin(7), ElementsAre("0"));
  EXPECT_THAT(heardWithin(1), ElementsAre("1"));
}

// The listener still reads 94 in the bank beside the 6 collected, so a screen can animate from the
// old total. Refused collections do not reach it.
TEST_F(TalentModel, ACollectionIsAnnouncedBeforeItIsBanked) {
  logIn("talent { talent_bank: 1 talent_point: 94 }");
  Talent::SetEvent(
      &TalentEvents::TALENT_GETPOINT,
      [this](const proto::TalentGetPointResultS2C& reply) {
        note("{} + {}", player().getTalentBankPoints(), reply.point());
      },
      this);

  receive<proto::TalentGetPointResultS2C>("error: NO_PRODUCE_POINT");
  receive<proto::TalentGetPointResultS2C>("error: NO_ERROR_CODE point: 6 client {" +
                                          recordSync("talent_point: 100") + "}");
  // The same word as before, but the bank now holds its maximum of 100, so the text says that it
  // is full.
  receive<proto::TalentGetPointResultS2C>("error: NO_PRODUCE_POINT");
  receive<proto::TalentClearCDResultS2C>("");

  EXPECT_THAT(heardWithin(0), ElementsAre("94 + 6"));
  EXPECT_THAT(prompts.takeToasts(),
              ElementsAre(_tr(Strings::ERROR_TALENT_NO_PRODUCT), _tr(Strings::ERROR_BANK_FULL),
                          _tr("system error") + "(UNKNOWN)"));
}

// Connecting the same function twice for one owner throws. Passing nullptr removes the owner's
// listeners of that event, even while it is being raised: the one behind is skipped, and "left" is
// heard once over a login and a sync.
TEST_F(TalentModel, AListenerIsTakenOnceAndMayLeaveDuringAnEvent) {
  const auto leave = [this] {
    note("left");
    Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, nullptr, this);
  };
  Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, leave, this);
  EXPECT_THROW(Talent::SetEvent(&TalentEvents::TALENT_BANK_CHANGED, leave, this), std::logic_error);
  Talent::SetEvent(
      &TalentEvents::TALENT_BANK_CHANGED, [this] { note("too late"); }, this);

  logIn("talent {}");
  sync(recordSync(""));
  EXPECT_THAT(heardWithin(0), ElementsAre("left"));
}

// Level 13 now leads to 21, which belongs to talent 2. The chain is checked while the tables are
// read, hence the restart.
TEST_F(TalentModel, AChainThatLeavesItsTalentIsReported) {
  putLevel("id: 13 talent_root: 1 level: 3 next_id: 21");
  restart();
  EXPECT_TRUE(log.takeError("talent_root id of next talent is not same"));
}

}  // namespace
}  // namespace client
