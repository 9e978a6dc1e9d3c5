/*
 * Sends notices through the server message and reads the finished text from the queue of the
 * Notice singleton. A template row and the typed parts of the message are joined there, and
 * unusable parts must leave no trace.
 */
#include "client/model/notice/Notice.h"

#include "config/card.pb.h"
#include "config/text.pb.h"
#include "engine/text/Markup.h"
#include "protocol/notice.pb.h"
#include "support/model/ModelTest.h"

namespace client {
namespace {

class NoticeModel : public support::ModelTest {
protected:
  std::deque<std::string>& queue() { return Notice::Instance().getNotices(); }

  // Rewrites the same row 900 for each pattern, and reads the newest entry, because earlier
  // notices stay in the queue.
  std::string built(const std::string& pattern, const std::string& parts) {
    putRow<cfg::descConfig>("id: 900 desc: '" + pattern + "'");
    receive<proto::NoticeS2C>("notice { id: 900 " + parts + " }");
    return queue().back();
  }
};

// A card_star of 4 prints as 5. Card 901 of rank 4 is wrapped by colour row 5, while card 902 of
// rank 1 prints nothing. Placeholders beyond the fifth, or cut off, stay as typed.
TEST_F(NoticeModel, FillsTheTemplateFromTheFirstFiveParts) {
  putRow<cfg::colourConfig>("id: 5 word_colour: '[{^s}]'");
  putRow<cfg::UnitConfig>("id: 901 unit_name: '关羽' card_rank: 4");
  putRow<cfg::UnitConfig>("id: 902 unit_name: '乡勇' card_rank: 1");
  std::string sevenParts;
  for (int i = 1; i <= 7; ++i) sevenParts += "data { type: 'coin' data: " + std::to_string(i) + " }";

  const struct {
    std::string pattern, parts, text;
  } cases[] = {
      {"{^2}{^1}{^2}", "data { type: 'card_star' data: 4 } data { type: 'card' data: 901 }", "[关羽]5[关羽]"},
      {"a{^1}b", "data { type: 'card' data: 902 }", "ab"},
      {"a{^1}{^2}{^3}{^4}b",
       "data { type: 'item' data: -1 } data { type: 'equip' } data { type: 'boss_id' } data { type: 'odd' }",
       "ab"},
      {"{^5}{^6}{^", sevenParts, "5{^6}{^"},
  };
  for (const auto& [pattern, parts, text] : cases) EXPECT_EQ(built(pattern, parts), text);
}

// The name holds format, markup and placeholder characters, and none of them may be interpreted
// when the template is filled.
TEST_F(NoticeModel, ShowsAPlayersNameLiterally) {
  const std::string name = "%s</><n/>{^2}{^s}";
  const std::string notice =
      built("{^1}:{^2}", "data { type: 'name' str: '" + name + "' } data { type: 'money' data: 7 }");
  EXPECT_EQ(engine::plainText(notice), name + ":7");
}

TEST_F(NoticeModel, QueuesNothingForAnIncompleteMessage) {
  receive<proto::NoticeS2C>("");
  receive<proto::NoticeS2C>("notice { id: 901 }");
  receive<proto::SysNoticeBroadCast>("");
  EXPECT_TRUE(queue().empty());
}

}  // namespace
}  // namespace client
