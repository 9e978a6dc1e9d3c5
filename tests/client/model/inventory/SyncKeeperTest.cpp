/*
 * Checks how the block of inventory changes inside a server reply reaches the package: the keeper
 * applies it after a success, a listener may apply it or hold it back, and a later login makes it
 * void. Each reply adds a card, so the number of cards in the package tells how many blocks took
 * effect. Held handles are dropped and the clock is advanced to let the keeper act. The last test
 * works without replies and walks the protobuf descriptors of the listed message types to check
 * which words count as success.
 */
#include "client/model/package/SyncKeeper.h"

#include <google/protobuf/descriptor.h>

#include "InventoryTest.h"
#include "client/model/package/ReplySyncs.h"
#include "protocol/campaign.pb.h"
#include "protocol/enhance.pb.h"
#include "protocol/mining.pb.h"
#include "protocol/sync.pb.h"
#include "protocol/tower.pb.h"

namespace client {
namespace {

// Only types compiled into the program are in the generated pool. The factory owns the prototype,
// so callers make their own message with New() and never delete this one.
const schema::Message* prototypeOf(const std::string& name) {
  using namespace google::protobuf;
  return MessageFactory::generated_factory()->GetPrototype(
      DescriptorPool::generated_pool()->FindMessageTypeByName("Trelvonic.Protocol." + name));
}

// Every test's block adds one card, so a block applied twice shows as two.
class SyncKeeperModel : public InventoryTest {
protected:
  // The tower's daily award, with the model that asks for it deafened, so that the keeper alone decides
  // when its block is applied.
  using Reply = proto::ReqBableDailyAwardResultS2C;

  SyncKeeperModel() {
    logIn();
    net().unregistEveryMsgCallback<Reply>();
  }

  // A second reply in the same test passes another cardId, so that its card raises the count
  // instead of sharing an id with the first.
  void reply(const std::string& state = "Success", int cardId = 1) {
    receive<Reply>("state: " + state + " client_sync {" + change("card", "Add", card(cardId)) + "}");
  }
  void listenAndApply() {
    net().registMsgCallback<Reply>(this,
                                   [](const Reply& r) { package().parseClientSyncMsg(r.client_sync()); });
  }
  // The callback keeps a reference to `held`, so that variable must outlive the replies sent after
  // this call. A later reply assigns over the earlier handle.
  void listenAndHold(HeldSync& held) {
    net().registMsgCallback<Reply>(
        this, [&held](const Reply& r) { held = SyncKeeper::Instance().hold(r.client_sync()); });
  }
  static size_t timesApplied() { return package().getAllCards().size(); }
};

// The two refusals leave the count at 0. With two listeners that both parse the block, the count
// still rises by one, from 1 to 2, because the same block is recognised however often it is
// offered.
TEST_F(SyncKeeperModel, ASuccessIsAppliedOnceWithNoListenerOrSeveral) {
  reply("ConfigError");
  reply("UNKNOWN");
  EXPECT_EQ(timesApplied(), 0);
  reply();
  EXPECT_EQ(timesApplied(), 1);

  listenAndApply();
  listenAndApply();
  reply("Success", 2);
  EXPECT_EQ(timesApplied(), 2);
}

TEST_F(SyncKeeperModel, AListenerThatThrowsLosesNothing) {
  net().registMsgCallback<Reply>(this, [] { throw std::runtime_error("broken screen"); });
  reply();
  EXPECT_TRUE(log.takeError("broken screen"));
  EXPECT_EQ(timesApplied(), 1);
}

// Both handles refer to one block. Time alone does not apply it while they are held, yet its gains
// can already be read from it.
TEST_F(SyncKeeperModel, AHeldBlockWaitsForItsHoldersAndIsAppliedOnce) {
  HeldSync model, sheet;
  listenAndHold(model);
  listenAndHold(sheet);
  reply();
  advance(1);
  EXPECT_EQ(timesApplied(), 0);
  EXPECT_EQ(package().getGainedItemsExt(sheet.get()).size(), 1);

  sheet.apply();
  // Applying through `sheet` empties `model` too. The second apply, the direct parse, the release
  // of both handles and the next tick must then leave the count at 1.
  EXPECT_FALSE(model);
  model.apply();
  package().parseClientSyncMsg(model.get());
  model = sheet = {};
  advance(1);
  EXPECT_EQ(timesApplied(), 1);
}

// Letting go of the only handle hands the block back, and the next tick applies it. The listener
// is still registered, so the second reply fills `held` again. The login then starts from an empty
// package, and applying the older block must not add card 2 to it.
TEST_F(SyncKeeperModel, ADroppedBlockIsAppliedUnlessALoginHasOvertakenIt) {
  HeldSync held;
  listenAndHold(held);
  reply();
  held = {};
  advance(0.1);
  EXPECT_EQ(timesApplied(), 1);

  reply("Success", 2);
  logIn();
  held.apply();
  EXPECT_EQ(timesApplied(), 0);
}

TEST_F(SyncKeeperModel, BlocksAreFoundInListsAndInsideRecords) {
  EXPECT_EQ(syncsOf(support::parse<proto::QuickFightInstanceResultS2C>("client {} client {}")).size(), 2);
  EXPECT_EQ(syncsOf(support::parse<proto::InteractUpdateS2C>("update { client {} }")).size(), 1);
}

// Whether a reply of this type may carry a block where the keeper looks: in a field, or in a record's.
bool carriesBlocks(const google::protobuf::Descriptor& type, bool looksDeeper = true) {
  for (int index = 0; index < type.field_count(); ++index) {
    const auto* field = type.field(index);
    if (field->message_type() == proto::ClientSync::descriptor()) return true;
    // The nested call passes false, so the search goes one record deep and no further. A repeated
    // block field counts, but a repeated record is not entered.
    if (looksDeeper && field->message_type() && !field->is_repeated() &&
        carriesBlocks(*field->message_type(), false))
      return true;
  }
  return false;
}

// A reply whose word of success the keeper did not know would lose its block without a sign, and one whose
// refusal it took for a success would apply what the server refused.
TEST_F(SyncKeeperModel, EveryReplyWithABlockHasOneKnownWordOfSuccessAndItIsNotTheFirst) {
  const google::protobuf::Message* replies[] = {
#define TRELVONIC_MESSAGE(id, Name) prototypeOf(#Name),
#include "schema/Messages.inc"
#undef TRELVONIC_MESSAGE
  };
  int checked = 0;
  for (const auto* prototype : replies) {
    const auto& type = *prototype->GetDescriptor();
    if (!carriesBlocks(type)) continue;
    // The first of these names that exists and is not a record decides, and the loop then stops. A
    // reply with none of them is not counted in `checked`.
    for (const char* name : {"state", "error", "result"}) {
      const auto* field = type.FindFieldByName(name);
      if (!field || field->message_type()) continue;
      if (!field->enum_type() || field->is_repeated()) {
        ADD_FAILURE() << type.name() << "." << name << " is no single word, so a refusal counts as a success";
        break;
      }
      const std::unique_ptr<schema::Message> message(prototype->New());
      std::vector<std::string> successes;
      // Each word of the enum is set in turn on the same message, so isSuccess judges it with no
      // other field filled.
      for (int index = 0; index < field->enum_type()->value_count(); ++index) {
        const auto* word = field->enum_type()->value(index);
        message->GetReflection()->SetEnum(message.get(), field, word);
        if (isSuccess(*message)) successes.push_back(word->name());
      }
      const auto& first = field->enum_type()->value(0)->name();
      EXPECT_EQ(successes.size(), 1) << type.name() << "." << name << " (" << field->enum_type()->full_name()
                                     << "): the keeper takes " << testing::PrintToString(successes)
                                     << " for success; ReplySyncs.cpp lists the words of success";
      EXPECT_THAT(successes, testing::Not(testing::Contains(first)))
          << type.name() << "." << name << ": an unknown word decodes as " << first
          << ", so it must be a refusal";
      ++checked;
      break;
    }
  }
  // Without this, the test would pass even if the walk had found no reply to judge.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace client
