/*
 * Finds the client syncs in a reply and judges its success, both through protobuf reflection.
 * SyncKeeper uses the first before the handlers run and the second after them. The pointers handed
 * out lead into the reply itself, so they hold only while it lives unchanged.
 */
#include "client/model/package/ReplySyncs.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <string_view>

#include "protocol/sync.pb.h"

namespace client {

namespace {

using google::protobuf::FieldDescriptor;

constexpr const char* kWordFields[] = {"state", "error", "result"};
constexpr std::string_view kSuccessWords[] = {"Ok",      "NO_ERROR_CODE", "TR_NO_ERROR",
                                              "success", "Success",       "FistShare"};

// `ListFields` gives only the fields that are set, so an absent sync adds nothing. The recursive
// call passes false, which ends the search one level down. Repeated syncs are collected one by
// one, but other repeated records are not entered.
void collect(const schema::Message& message, bool looksDeeper, std::vector<const proto::ClientSync*>& syncs) {
  const auto& reflection = *message.GetReflection();
  std::vector<const FieldDescriptor*> present;
  reflection.ListFields(message, &present);
  for (const auto* field : present) {
    if (field->message_type() == proto::ClientSync::descriptor()) {
      const int count = field->is_repeated() ? reflection.FieldSize(message, field) : 1;
      for (int index = 0; index < count; ++index) {
        const auto& sync = field->is_repeated() ? reflection.GetRepeatedMessage(message, field, index)
                                                : reflection.GetMessage(message, field);
        syncs.push_back(static_cast<const proto::ClientSync*>(&sync));
      }
    } else if (looksDeeper && field->message_type() && !field->is_repeated()) {
      collect(reflection.GetMessage(message, field), false, syncs);
    }
  }
}

}  // namespace

std::vector<const proto::ClientSync*> syncsOf(const schema::Message& reply) {
  std::vector<const proto::ClientSync*> syncs;
  collect(reply, true, syncs);
  return syncs;
}

bool isSuccess(const schema::Message& reply) {
  for (const char* name : kWordFields) {
    const auto* field = reply.GetDescriptor()->FindFieldByName(name);
    // The first of the names that is a single enum field decides alone, and the later ones are not
    // looked at. A `state` that is a number or text is passed over, and `error` is tried next.
    if (!field || !field->enum_type() || field->is_repeated()) continue;
    return std::ranges::count(kSuccessWords, reply.GetReflection()->GetEnum(reply, field)->name()) > 0;
  }
  return true;
}

}  // namespace client
