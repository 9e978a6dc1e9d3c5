#pragma once

namespace google::protobuf {
class Message;
}

// Declares every message and shared structure, so that a header can name one without its definition.
namespace Trelvonic::Protocol {
#define TRELVONIC_MESSAGE(id, Name) class Name;
#include "schema/Messages.inc"
#undef TRELVONIC_MESSAGE
#include "schema/Structures.inc"
}  // namespace Trelvonic::Protocol

namespace proto = Trelvonic::Protocol;

namespace schema {

using Message = google::protobuf::Message;

template <class T>
struct MessageId;
#define TRELVONIC_MESSAGE(id, Name)  \
  template <>                        \
  struct MessageId<proto::Name> {    \
    static constexpr int value = id; \
  };
#include "schema/Messages.inc"
#undef TRELVONIC_MESSAGE

// A message's id on the wire: `PbMsgId<proto::Login>`.
template <class T>
inline constexpr int PbMsgId = MessageId<T>::value;

}  // namespace schema
