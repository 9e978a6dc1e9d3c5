/*
 * Answers a player's message through protobuf reflection, so that one pair of functions serves
 * replies of different types. Fields are found by their type, not by name: the result word by its
 * enum, the sync by its message type.
 */
#include "standin/core/Request.h"

#include <stdexcept>

namespace standin {
namespace {

using google::protobuf::FieldDescriptor;

template <class Test>
const FieldDescriptor* findSingleField(const schema::Message& message, Test test) {
  // Fields are tried in declaration order and the first match wins; repeated ones are passed over,
  // since the callers use singular accessors.
  const auto& type = *message.GetDescriptor();
  for (int index = 0; index < type.field_count(); ++index) {
    const FieldDescriptor* field = type.field(index);
    if (!field->is_repeated() && test(*field)) return field;
  }
  return nullptr;
}

}  // namespace

void Request::setWord(schema::Message& message, const google::protobuf::EnumDescriptor* type, int word) {
  // `enum_type()` is null for a field that is no enum, so such a field cannot match.
  const auto* field = findSingleField(message, [&](const auto& each) { return each.enum_type() == type; });
  if (!field) throw std::logic_error(message.GetTypeName() + " holds no " + type->full_name());
  message.GetReflection()->SetEnumValue(&message, field, word);
}

void Request::send(int messageId, schema::Message& message) {
  const auto* field = findSingleField(
      message, [](const auto& each) { return each.message_type() == proto::ClientSync::descriptor(); });
  const auto& values = *message.GetReflection();
  // A sync that the handler has already filled in stays as it is, and `takeSync` is not called for
  // it.
  if (field && !values.HasField(message, field))
    values.MutableMessage(&message, field)->CopyFrom(player.takeSync());
  player.send(messageId, message);
  _isAnswered = true;
}

}  // namespace standin
