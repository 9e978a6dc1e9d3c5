/*
 * Compares what the client was last told with the present record and writes only the differences
 * into the sync. Keyed lists are broken down into single removals, additions and updates. The
 * other parts are sent whole as soon as anything in them differs. The daily information is walked
 * field by field through protobuf reflection. Neither function changes the told copy, so bringing
 * it up to date is left to the caller.
 */
#include "standin/player/SyncWriter.h"

#include "protocol/player.pb.h"
#include "protocol/sync.pb.h"

namespace standin {
namespace {

using proto::ClientSync;

bool differ(const schema::Message& a, const schema::Message& b) {
  // Comparing bytes covers a new field of a message without any change here.
  return a.SerializeAsString() != b.SerializeAsString();
}

// Matches the entries of both lists by key. With 1 and 2 told, and a changed 2 and a new 3
// present, it writes Remove 1, Update 2, Add 3. Keys have to be unique within a list, as the map
// of known entries holds one entry per key.
template <class List, class Key, class Changes>
void writeList(const List& told, const List& present, Key keyOf, Changes& changes) {
  using Entry = typename List::value_type;
  const auto write = [&](ClientSync::Action action, const Entry& entry) {
    auto& change = *changes.Add();
    change.set_action(action);
    *change.mutable_object() = entry;
  };
  // Points into the told list, which has to stay unchanged until the function returns.
  std::map<int, const Entry*> known;
  std::set<int> kept;
  for (const Entry& entry : told) known[std::invoke(keyOf, entry)] = &entry;
  for (const Entry& entry : present) kept.insert(std::invoke(keyOf, entry));

  // Removals go first: the client merges a new stack into any that it still holds of that item.
  for (const auto& [key, entry] : known) {
    // There is no present entry to send for a removal, so the one last told goes out.
    if (!kept.contains(key)) write(ClientSync::Remove, *entry);
  }
  for (const Entry& entry : present) {
    const auto before = known.find(std::invoke(keyOf, entry));
    if (before == known.end()) {
      write(ClientSync::Add, entry);
    } else if (differ(*before->second, entry)) {
      write(ClientSync::Update, entry);
    }
  }
}

template <class Wrapper>
Wrapper& flagged(Wrapper* wrapper) {
  // Set together with the content, and only for a part that differs. Returning the wrapper lets
  // the caller fill it in the same statement.
  wrapper->set_needsync(true);
  return *wrapper;
}

void writeLists(const proto::PlayerBaseInformation& told, const proto::PlayerBaseInformation& present,
                ClientSync& sync) {
  writeList(told.item().item(), present.item().item(), &proto::Item::id, *sync.mutable_item());
  // A removal carries the stack as it was last told, so a vanished stack of 5 would still say 5.
  // The count is set to what is left, which is 0.
  for (auto& change : *sync.mutable_item()) {
    if (change.action() == ClientSync::Remove) change.mutable_object()->set_count(0);
  }
  writeList(told.equipment().equipment(), present.equipment().equipment(), &proto::Equipment::id,
            *sync.mutable_equipment());
  writeList(told.card().card(), present.card().card(), &proto::Card::id, *sync.mutable_card());
  writeList(told.instance().instance(), present.instance().instance(), &proto::InstanceData::stage,
            *sync.mutable_instance());
  writeList(told.collection().object(), present.collection().object(), &proto::CardPicture::id,
            *sync.mutable_collection());
  writeList(told.rebate().list(), present.rebate().list(), &proto::DrawCardRebate::rebate_id,
            *sync.mutable_rebate());
}

}  // namespace

void writeStateChanges(const proto::PlayerBaseInformation& told, const proto::PlayerBaseInformation& present,
                       ClientSync& sync) {
  writeLists(told, present, sync);
  // The mutable accessor creates the part in the sync, so it is reached only after a difference
  // was found; an unchanged part stays absent.
  if (differ(told.common(), present.common())) *sync.mutable_common() = present.common();
  if (differ(told.vip_state(), present.vip_state())) *sync.mutable_vip_state() = present.vip_state();
  if (differ(told.talent(), present.talent()))
    *flagged(sync.mutable_talent()).mutable_talent() = present.talent();
  if (differ(told.award_record(), present.award_record())) {
    *flagged(sync.mutable_award_record()).mutable_award_record() = present.award_record();
  }
  if (differ(told.battle(), present.battle()))
    *flagged(sync.mutable_battle()).mutable_battle() = present.battle();
  if (differ(told.bable_info(), present.bable_info())) {
    *flagged(sync.mutable_bable_info()).mutable_bable_info() = present.bable_info();
  }
  if (differ(told.append_buffer(), present.append_buffer())) {
    *flagged(sync.mutable_append_buffer()).mutable_append_buffer() = present.append_buffer();
  }
}

void writeDailyChanges(const proto::PlayerDailyChangedInformation& told,
                       const proto::PlayerDailyChangedInformation& present, ClientSync& sync) {
  const auto& type = *present.GetDescriptor();
  const auto& values = *present.GetReflection();
  // Every field of this message has to be a single submessage, because GetMessage accepts no
  // scalar or repeated field. Another submessage added to it is synced without a change here.
  for (int index = 0; index < type.field_count(); ++index) {
    const auto* field = type.field(index);
    const schema::Message& part = values.GetMessage(present, field);
    // A part that is unset on one side is read as its default instance, so the comparison needs no
    // check for presence.
    if (differ(values.GetMessage(told, field), part)) {
      values.MutableMessage(sync.mutable_changed_information(), field)->CopyFrom(part);
    }
  }
  // The client reads these two only together.
  if (sync.changed_information().has_refresh() || sync.changed_information().has_vip_daily()) {
    *sync.mutable_changed_information()->mutable_refresh() = present.refresh();
    *sync.mutable_changed_information()->mutable_vip_daily() = present.vip_daily();
  }
}

}  // namespace standin
