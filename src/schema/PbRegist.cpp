/*
 * Links a message id to its compiled protobuf type through the names in Messages.inc, and packs or
 * unpacks bodies by that link. create and pack find the type through descriptorOf, and unpack
 * fills what create returns.
 */
#include "schema/PbRegist.h"

#include <google/protobuf/message.h>

#include "base/Log.h"

namespace schema::PbRegist {
namespace {

const google::protobuf::Descriptor* descriptorOf(int id) {
  const auto entry = namesById().find(id);
  if (entry == namesById().end()) return nullptr;
  // For an entry named Login, this looks up Trelvonic.Protocol.Login.
  return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(
      std::string(DefaultPackageName).append(entry->second));
}

}  // namespace

const std::map<int, std::string_view>& namesById() {
  static constexpr std::pair<int, std::string_view> kEntries[] = {
#define TRELVONIC_MESSAGE(id, Name) {id, #Name},
#include "schema/Messages.inc"
#undef TRELVONIC_MESSAGE
  };
  // Built once, on the first call; the names are literals, so the views stay valid.
  static const std::map<int, std::string_view> names(std::begin(kEntries), std::end(kEntries));
  return names;
}

std::unique_ptr<Message> create(int id) {
  const auto* descriptor = descriptorOf(id);
  if (!descriptor) return nullptr;
  return std::unique_ptr<Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

std::string pack(int id, const Message& message) {
  std::string bytes;
  // Descriptors are compared by address: an unregistered id gives null, which matches no message,
  // and the message must be of the compiled type.
  if (descriptorOf(id) != message.GetDescriptor() || !message.SerializeToString(&bytes)) {
    throw std::runtime_error(fmt::format("Can not encode pb msg with msgId:{}", id));
  }
  return bytes;
}

std::unique_ptr<Message> unpack(int id, std::string_view bytes) {
  auto message = create(id);
  if (!message) {
    base::log::error("Can not found msg mapping:{}", id);
  } else if (!unpackStruct(bytes, *message)) {
    throw std::runtime_error(fmt::format("Can not decode pb msg with msgId:{}", id));
  }
  return message;
}

bool unpackStruct(std::string_view bytes, Message& structure) {
  return structure.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace schema::PbRegist
