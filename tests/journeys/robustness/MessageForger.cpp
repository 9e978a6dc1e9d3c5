/*
 * Builds random messages for any id in the registry, working through protobuf reflection and so
 * without code for single types. Numbers gathered beforehand by learnFrom are reused in fields of
 * the same name, whatever message these belong to. From forge, fill and addValue call each other
 * down through nested messages, and the result is returned as bytes.
 */
#include "MessageForger.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "protocol/battle_event.pb.h"
#include "schema/PbRegist.h"

namespace robustness {
namespace {

// Ends the recursion for types that contain themselves: a message at this depth is still created
// but stays empty.
constexpr int kDeepest = 6;
constexpr std::array<int64_t, 7> kExtremes{-1, -1000, INT32_MIN, INT32_MAX, UINT32_MAX, INT64_MIN, INT64_MAX};
const std::array<std::string, 8> kTexts{"",       "关羽",          "12",    "%s%n%d %{name} {}",
                                        "a,b|;:", "<font color='", "\n\t🐎", std::string(2000, 'W')};

}  // namespace

// Visits only fields that are set. Nested messages are followed, also inside lists, but lists of
// plain numbers are passed over. Repeated values are kept, so a frequent number is picked more
// often.
void MessageForger::learnFrom(const schema::Message& message) {
  const auto& mirror = *message.GetReflection();
  std::vector<const Field*> fields;
  mirror.ListFields(message, &fields);
  for (const Field* field : fields) {
    const bool isMessage = field->cpp_type() == Field::CPPTYPE_MESSAGE;
    if (field->is_repeated()) {
      for (int index = 0; isMessage && index < mirror.FieldSize(message, field); ++index) {
        learnFrom(mirror.GetRepeatedMessage(message, field, index));
      }
    } else if (isMessage) {
      learnFrom(mirror.GetMessage(message, field));
    } else if (field->cpp_type() == Field::CPPTYPE_INT32) {
      _known[field->name()].push_back(mirror.GetInt32(message, field));
    } else if (field->cpp_type() == Field::CPPTYPE_INT64) {
      _known[field->name()].push_back(mirror.GetInt64(message, field));
    }
  }
}

std::string MessageForger::forge(int messageId) {
  const auto message = schema::PbRegist::create(messageId);
  fill(*message, 0);
  // The partial form does not insist on required fields, which fill may have left out.
  return message->SerializePartialAsString();
}

void MessageForger::fill(schema::Message& message, int depth) {
  const auto& type = *message.GetDescriptor();
  for (int index = 0; index < type.field_count() && depth < kDeepest; ++index) {
    const Field& field = *type.field(index);
    // A list gets 0 to 3 entries. For a single field the chance converts to 1 or 0, so about 15 in
    // 100 stay unset.
    const int64_t values = field.is_repeated() ? _dice.between(0, 3) : _dice.chance(0.85);
    for (int value = 0; value < values; ++value) addValue(message, field, depth);
  }
}

void MessageForger::addValue(schema::Message& message, const Field& field, int depth) {
  using Mirror = google::protobuf::Reflection;
  const Mirror& mirror = *message.GetReflection();
  // Chooses between setting and appending, and casts to the field's own type. The cast may wrap:
  // -1 becomes 4294967295 in a uint32 field.
  const auto put = [&]<class T>(void (Mirror::*set)(schema::Message*, const Field*, T) const,
                                void (Mirror::*add)(schema::Message*, const Field*, T) const, auto value) {
    (mirror.*(field.is_repeated() ? add : set))(&message, &field, static_cast<T>(value));
  };
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return put(&Mirror::SetInt32, &Mirror::AddInt32, number(field));
    case Field::CPPTYPE_INT64: return put(&Mirror::SetInt64, &Mirror::AddInt64, number(field));
    case Field::CPPTYPE_UINT32: return put(&Mirror::SetUInt32, &Mirror::AddUInt32, number(field));
    case Field::CPPTYPE_UINT64: return put(&Mirror::SetUInt64, &Mirror::AddUInt64, number(field));
    case Field::CPPTYPE_FLOAT: return put(&Mirror::SetFloat, &Mirror::AddFloat, number(field));
    case Field::CPPTYPE_DOUBLE: return put(&Mirror::SetDouble, &Mirror::AddDouble, number(field));
    case Field::CPPTYPE_BOOL: return put(&Mirror::SetBool, &Mirror::AddBool, _dice.chance(0.5));
    case Field::CPPTYPE_STRING: return put(&Mirror::SetString, &Mirror::AddString, text(field));
    case Field::CPPTYPE_ENUM: {
      // The second word is mostly the one for success.
      const int last = field.enum_type()->value_count() - 1;
      // The minimum covers an enum with a single word, where index 1 does not exist.
      const int word = _dice.chance(0.5) ? std::min(1, last) : static_cast<int>(_dice.between(0, last));
      return put(&Mirror::SetEnum, &Mirror::AddEnum, field.enum_type()->value(word));
    }
    case Field::CPPTYPE_MESSAGE:
      return fill(field.is_repeated() ? *mirror.AddMessage(&message, &field)
                                      : *mirror.MutableMessage(&message, &field),
                  depth + 1);
  }
}

int64_t MessageForger::number(const Field& field) {
  if (_dice.chance(0.1)) return _dice.pick(kExtremes);
  // For a known name, about 72 in 100 numbers are learned ones: 0.9 that pass the extremes, times
  // 0.8.
  if (_known.contains(field.name()) && _dice.chance(0.8)) return _dice.pick(_known.at(field.name()));
  return _dice.between(0, _dice.chance(0.7) ? 12 : 2'000'000);
}

// The only bytes in the protocol are the records of a fight's events.
std::string MessageForger::text(const Field& field) {
  if (field.type() != Field::TYPE_BYTES) return _dice.pick(kTexts);
  const auto& records = *proto::CardMoveEvent::descriptor()->file();
  const auto* type =
      records.message_type(static_cast<int>(_dice.between(0, records.message_type_count() - 1)));
  const std::unique_ptr<schema::Message> record(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
  // The record is a message of its own inside the bytes, so its depth starts at 1, however deep
  // the field lies.
  fill(*record, 1);
  return record->SerializePartialAsString();
}

}  // namespace robustness
